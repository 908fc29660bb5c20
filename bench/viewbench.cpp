// The paint view while a person draws: the time from one mouse move of a pen
// stroke to the end of the repaint it causes, on a photo and on a small
// picture, each fitted to the window and at one to one.
//
//   view_bench [--runs N] [--moves N]
//
// Every move is one sample (after a few to warm up); the table gives their
// median and minimum, held against the small picture fitted, which a window
// shows one to one.

#include "benchrunner.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "imagepic/tools/tooltable.h"
#include "photogenerator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <chrono>
#include <cstdio>

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

double elapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// One stroke with the pencil across the part of a view its window shows:
// each move is sent as the window system would, then the event loop runs
// until the view has painted what the move changed.
class Stroke {
public:
    Stroke(const std::string& name, const QImage& picture, bool fitted) : m{name, {}} {
        control.SetAutoDim(true);
        control.SetPicture(picture);
        control.Update();
        control.SetToolNr(tool::Pencil);
        scroller.resize(1000, 700);
        view = new ImagePicView(&control);
        scroller.setView(view);
        scroller.show();
        if (!QTest::qWaitForWindowExposed(&scroller))
            qFatal("the window was never shown");
        if (fitted)
            scroller.fitToArea();
        else
            scroller.showActualSize();
        QCoreApplication::processEvents();
        view->installEventFilter(&painted);
        shown = view->visibleRegion().boundingRect().adjusted(20, 20, -20, -20);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    ~Stroke() { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }

    // The next move; timed once `timed`.
    void move(bool timed) {
        ++step;
        const int before = painted.count;
        const auto start = std::chrono::steady_clock::now();
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        while (painted.count == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        if (timed)
            m.ms.push_back(elapsedMs(start));
    }
    double zoom() const { return view->zoom(); }

    bench::Measurement m;

private:
    // A zigzag within what is shown, a few view pixels per move.
    QPointF at() const {
        return QPointF(shown.left() + (step * 3) % shown.width(),
                       shown.top() + (step * 2 + (step / 40) * 17) % shown.height());
    }
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at(), view->mapToGlobal(at()), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }

    TImagePic control;
    ImagePicScroller scroller;
    ImagePicView* view = nullptr;
    PaintCounter painted;
    QRect shown;
    int step = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Arguments args(app.arguments(), {"--moves"});
    const int moves = args.number("--moves", 30 * args.runs);
    const QImage photo = bench::photoLikePicture(6000, 4000);
    const QImage small = bench::photoLikePicture(600, 400);

    std::printf("Pen stroke in a 1000 x 700 window, %d moves each, taken in turns\n", moves);
    Stroke small1("600 x 400, fitted", small, true);
    Stroke small2("600 x 400, one to one", small, false);
    Stroke photo1("6000 x 4000, fitted", photo, true);
    Stroke photo2("6000 x 4000, one to one", photo, false);
    const std::vector<Stroke*> strokes{&small1, &small2, &photo1, &photo2};
    constexpr int kWarmUp = 10;
    for (int i = 0; i < kWarmUp + moves; ++i)
        for (Stroke* s : strokes)
            s->move(i >= kWarmUp);
    for (const Stroke* s : strokes)
        std::printf("  %s: zoom %.3f\n", s->m.name.c_str(), s->zoom());
    bench::printTable("Mouse move to the end of its repaint, ratio to the small picture fitted",
                      small1.m, {small2.m, photo1.m, photo2.m}, 3);
    return 0;
}
