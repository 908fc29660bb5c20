#pragma once

#include <QFileDialog>
#include <QImage>

class QItemSelectionModel;
class QLabel;

// The dialog "Hent billede": picks an existing picture file of a type the
// program reads (picturecodecs::pictureTypes) and shows a small preview of the file marked. Several
// files may be marked; the chooser uses the first.
class PictureOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewSide = 160;

    explicit PictureOpenDialog(QWidget* parent = nullptr);

    // Runs the dialog; the first file chosen, or empty when cancelled.
    static QString chooseFile(QWidget* parent);

    QLabel* preview() const { return preview_; }

private:
    void showPreview(const QString& path);
    void widenDetailColumns();

    QLabel* preview_;
    QString previewed_;
    QList<QItemSelectionModel*> watched_;
};

// A picture file read small for a preview: at most `side` x `side`, in
// proportion. JPEGs are decoded at a reduced size; a null image when the
// file is no readable picture.
QImage previewImage(const QString& path, int side);
