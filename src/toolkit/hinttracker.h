#pragma once

#include <QObject>
#include <functional>

namespace toolkit {

// The application's hint event: whenever the mouse enters a control, the hint
// of that control (or of the nearest control around it that has one) is handed
// to the handler, an empty text where there is none. Hints are the controls'
// tooltip texts, so they are there even while tooltips are switched off.
class HintTracker : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString& hint)>;

    explicit HintTracker(QObject* parent = nullptr);
    // Sets the handler; an empty handler detaches it.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    // A hint's long form: the part after a '|', or the whole hint.
    static QString longHint(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace toolkit
