#pragma once

#include "../../lyrics/LyricTestLines.h"
#include "../../player/ModelFakes.h"
#include "Checks.h"
#include "Pixels.h"
#include "QmlWarnings.h"

#include "FloaterState.h"
#include "FloaterView.h"
#include "PanelRequests.h"
#include "PlayerModel.h"
#include "OverlaySettings.h"
#include "SweepLineItem.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// Stands in for the panel window the views call into. Hover reaches the model, as in the app,
// only once a test names the model: the test pointer stays where an earlier test left it.
struct PanelStandIn {
    PanelRequests requests;
    PlayerModel* model = nullptr;
    bool closeHintShown = false;
};

// The panel's root view in a window of its own, over a model driven by hand on the real clock.
class PanelFixture {
public:
    explicit PanelFixture(QSize size = {600, 92})
    {
        QmlWarnings::watch();
        QmlWarnings::take(); // what an earlier test left behind is its own
        model = std::make_unique<PlayerModel>(PlayerModel::Services{.settings = settings,
                                                                     .bridge = bridge,
                                                                     .lyricsLoader = lyrics,
                                                                     .artworkLoader = &artwork});
        view.setColor(Qt::black);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QObject::connect(&panel.requests, &PanelRequests::hoverReported, [this](bool inside) {
            if (panel.model)
                panel.model->setHovering(inside);
        });
        QObject::connect(&panel.requests, &PanelRequests::closeHintRequested, [this](bool shown) { panel.closeHintShown = shown; });
        for (const QQmlError& error : FloaterView::load(view, {*model, panel.requests, settings}))
            qWarning("%s", qPrintable(error.toString()));
        view.resize(size);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("the panel window was never exposed");
        // An X server confirms the size in its own time.
        if (!QTest::qWaitFor([&] { return view.rootObject()->size() == QSizeF(size); }))
            qWarning("the panel never got its size");
        model->setVisible(true);
    }

    ~PanelFixture() { EXPECT_EQ(QmlWarnings::take(), QStringList()) << "the views warned"; }

    const FloaterState& state() const { return *FloaterView::state(view); }

    // The track at `position`, playing or paused, with these lyrics.
    void play(PlaybackState playback, double position, LyricsState found, const TrackInfo& track = song())
    {
        model->apply(PlayerSample::active(playback, position, track.id, track, wallClockNow()));
        if (!lyrics.requests.empty())
            lyrics.answer(std::move(found));
    }

    void apply(const PlayerSample& snapshot) { model->apply(snapshot); }

    static TrackInfo song()
    {
        return {QStringLiteral("spotify:track:1"), QStringLiteral("Harbour Lights"), QStringLiteral("The Tide"),
                QStringLiteral("Album"), 200, QString()};
    }

    // Grabs the window until `check` (a picture -> Checks) holds, or until a deadline generous
    // enough for a busy machine: fades and slides run late when the processor is shared. The last
    // picture goes to `picture` and is kept under `name` for a person to look at; a failure keeps
    // it in any case and says where.
    template <typename Check>
    testing::AssertionResult eventually(const QString& name, Check check, QImage* picture = nullptr)
    {
        QImage image;
        bool held = QTest::qWaitFor([&] {
            image = view.grabWindow();
            return check(image).hold();
        }, deadlineMs);
        if (picture)
            *picture = image;
        Pixels::keep(image, name);
        if (held)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << check(image).result().message() << "\n  picture: " << Pixels::keepFailed(image, name).toStdString();
    }

    // Waits until `condition` holds, as long as a picture may take.
    template <typename Condition>
    static bool waitFor(Condition condition)
    {
        return QTest::qWaitFor(condition, deadlineMs);
    }

    static constexpr int deadlineMs = 20000;

    // The sweep line on screen, wherever the views made it.
    SweepLineItem* sweep() const { return findSweep(view.rootObject()); }

    static SweepLineItem* findSweep(QQuickItem* item)
    {
        if (auto* sweep = qobject_cast<SweepLineItem*>(item))
            return sweep;
        for (QQuickItem* child : item->childItems())
            if (SweepLineItem* sweep = findSweep(child))
                return sweep;
        return nullptr;
    }

    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    std::unique_ptr<PlayerModel> model;
    PanelStandIn panel;
    QQuickView view;
};
