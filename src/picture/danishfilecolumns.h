#pragma once

#include <QIdentityProxyModel>

// The open dialog's detail columns in Danish: sizes as "1,2 MB", the picture
// types by name ("JPEG-billede"), and dates as a Danish reader writes them
// ("15-12-2026 14:05"), whatever the system's own language is.
class DanishFileColumns : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    enum Column { Name = 0, Size = 1, Type = 2, Modified = 3 };

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};
