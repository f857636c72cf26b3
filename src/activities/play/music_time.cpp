/*
 * Lets a child pick one of four instruments from a layer of thumbnails and play it while a girl
 * dances along. OpenPanel holds the state: while it is null the thumbnails answer, otherwise the
 * open instrument does. open() and close() swap the two layers by lowering one and then raising
 * the other, and backAtThumbnails() ends the round trip and checks whether all instruments have
 * been played.
 */
#include "activities/play/music_time.h"

#include <algorithm>
#include <utility>

#include "activities/play/instruments.h"

namespace daycare {
namespace {

// Raises or lowers a layer. The steps that follow run on the layer, once it is there.
Action raiseLayer(Node& layer, Action then = {}) {
  return [&layer, then = std::move(then)] { layer.run(moveTo(0.5, layerOffset()), then); };
}

Action lowerLayer(Node& layer, Action then) {
  return [&layer, then = std::move(then)] {
    layer.run(moveTo(0.5, layerOffset() + EntryOffset::kFarBelow), then);
  };
}

}  // namespace

MusicalView::MusicalView()
    : FigureScene({.backdrop = "MusicalViewBG.png"}),
      thumbnails_(add<Layer>(layerOffset() + EntryOffset::kFarBelow)),
      stars_(uiLayer().addParticles("P_Behind Star.plist", {320, 622}, {.z = 20, .globalZ = 5})),
      ReactionGate(add<Node>()) {
  audio().stopMusic();
  addGirl({.at = {310, 455},
           .face = kFaceInFront,
           .repertoire = Repertoire::dancing(),
           .glancePauses = AtGate::kAfter,
           .glanceResumes = AtGate::kAfter});
  girl().wearFixedOutfit();

  addInstrument<Piano>({175, 340});
  addInstrument<DrumKit>({450, 340});
  addInstrument<Xylophone>({175, 125});
  addInstrument<Saxophone>({450, 125});

  CharcterAnimation();
  girl().startBabbling();
  lockNode().run(delay(1), raiseLayer(thumbnails_));
}

template <class Instrument>
void MusicalView::addInstrument(Point thumbnailAt) {
  auto& instrument = add<Instrument>(InstrumentPanel::Stage{*this, lastTouch_, [this] { delightGirl(); }});
  instruments_.push_back(&instrument);
  // The instrument is already in the list, so its size is the number: the piano, added first, gets
  // MusicalThumb_1.png.
  const std::string picture = numbered("MusicalThumb_%d.png", static_cast<int>(instruments_.size()));
  offerThumbnail(thumbnails_.addSprite(picture, thumbnailAt), instrument);
}

void MusicalView::offerThumbnail(Sprite& thumbnail, InstrumentPanel& instrument) {
  gestures().offer(
      {.item = thumbnail,
       .tag = std::nullopt,
       .onlyIf = [this](const Touch&) { return OpenPanel == nullptr; },
       .onBegin = [this, &thumbnail, &instrument](const Touch&) { open(thumbnail, instrument); }});
}

void MusicalView::open(Sprite& thumbnail, InstrumentPanel& instrument) {
  setToucheOff(1, Deaf::kEverything);
  // Set before anything moves, so that no other thumbnail can be opened while the layers change
  // places.
  OpenPanel = &instrument;
  playSound("ButtonTap.mp3");
  stars_.restartAt(lastTouch_);
  // The steps are nested, not parallel: the squeeze ends, the thumbnails sink for 0.5 seconds, the
  // panel rises for 0.5 seconds, and only then is opened() called.
  thumbnail.run(squeeze(0.2, 0.9),
                lowerLayer(thumbnails_, raiseLayer(instrument, [&instrument] { instrument.opened(); })));
  instrument.preloadNotes();
  offerInstrument(instrument);
}

// Every touch that misses the close button is the instrument's.
void MusicalView::offerInstrument(InstrumentPanel& instrument) {
  gestures().offer(
      {.item = instrument.closeButton(), .tag = std::nullopt, .onBegin = [this](const Touch&) { close(); }});
  gestures().offer({.item = backdrop(),
                    .tag = std::nullopt,
                    .onBegin = [&instrument](const Touch& touch) { instrument.fingerDown(touch); },
                    .onMove = [&instrument](const Touch& touch) { instrument.fingerMoved(touch); },
                    .onRelease = [&instrument](const Touch&) { instrument.fingerGone(); }});
}

void MusicalView::close() {
  setToucheOff(1, Deaf::kEverything);
  // OpenPanel is still needed below and keeps the thumbnails from answering, so it stays set until
  // they are back up.
  gestures().withdraw(OpenPanel->closeButton());
  gestures().withdraw(backdrop());
  playSound("ButtonTap.mp3");
  OpenPanel->StopSoundEffects();
  OpenPanel->closeButton().run(
      squeeze(0.2, 0.5, InstrumentPanel::kCloseButtonScale),
      lowerLayer(*OpenPanel, raiseLayer(thumbnails_, [this] { backAtThumbnails(); })));
}

void MusicalView::backAtThumbnails() {
  // Clears OpenPanel first and then tells the panel it held that it is closed.
  std::exchange(OpenPanel, nullptr)->closed();
  // Checked only on the way back, so the last instrument counts once its panel is closed.
  // MusicDone keeps later visits from completing the scene again.
  if (MusicDone || !std::ranges::all_of(instruments_, &InstrumentPanel::played)) return;
  MusicDone = true;
  CompletionCall();
}

void MusicalView::delightGirl() {
  // The gate's only action is a delay: after a celebration at 0 seconds, a call at 2 seconds is
  // ignored and one after 3 seconds is answered.
  if (ReactionGate.hasActions()) return;
  girl().celebrate(randomInt(1, 2) == 1 ? Celebration::kHop : Celebration::kSmileSway);
  ReactionGate.run(delay(3));
}

void MusicalView::holdTune(bool held) {
  for (InstrumentPanel* instrument : instruments_) instrument->holdTune(held);
}

bool MusicalView::onTouchesBegan(const Touch& touch) {
  // Stored before the base class handles the touch, because open() places the stars at this point.
  lastTouch_ = layerPoint(touch);
  return FigureScene::onTouchesBegan(touch);
}

void MusicalView::onTouchesMoved(const Touch& touch) {
  lastTouch_ = layerPoint(touch);
  FigureScene::onTouchesMoved(touch);
}

}  // namespace daycare
