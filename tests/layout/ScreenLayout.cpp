#include "ScreenLayout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "CTexturedSprite.h"
#include "D3DEngine.h"
#include "GUIButtonList.h"
#include "GUI_ButtonBase.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_ControlPanel.h"
#include "GUI_Crossword.h"
#include "GUI_Dialog.h"
#include "GUI_GUI.h"
#include "GUI_GameModeBase.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "GUI_NPCIcon.h"
#include "GUI_Postit.h"
#include "GUI_VideoGame.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "LibTextChunkList.h"
#include "LibTextEngine.h"
#include "TestSupport.h"

namespace layout {

float Box::OverlapX(const Box& o) const { return std::min(right, o.right) - std::max(left, o.left); }
float Box::OverlapY(const Box& o) const { return std::min(bottom, o.bottom) - std::max(top, o.top); }

float Box::Outside(const Box& o) const {
  return std::max({o.left - left, right - o.right, o.top - top, bottom - o.bottom});
}

void Box::Add(const Box& o) {
  if (o.Empty()) return;
  if (Empty()) {
    *this = o;
    return;
  }
  left = std::min(left, o.left);
  top = std::min(top, o.top);
  right = std::max(right, o.right);
  bottom = std::max(bottom, o.bottom);
}

std::string Box::Describe() const {
  char line[96];
  std::snprintf(line, sizeof line, "(%d,%d)-(%d,%d)", (int)left, (int)top, (int)right, (int)bottom);
  return line;
}

std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string Finding::Describe() const {
  return window + ": \"" + text + "\" " + problem + (other.empty() ? "" : " \"" + other + "\"") + " " + where;
}

// ---- Ink ----

namespace {

// A picture of data/bitmaps as the game loads it, read once: its size and where it is opaque
// enough for a player to see (faint fringes of antialiasing are not what a reader takes for an
// edge).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<bool> seen;  // row by row

  bool Seen(int x, int y) const { return seen[size_t(y) * size_t(width) + size_t(x)]; }
  // What is seen of the part from (x0, y0) to (x1, y1), in the picture's pixels; empty when nothing.
  Box SeenIn(int x0, int y0, int x1, int y1) const {
    Box box;
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
        if (Seen(x, y)) box.Add(Box{(float)x, (float)y, (float)x + 1.0f, (float)y + 1.0f});
    return box;
  }
};

// Null when the picture is not among data's bitmaps or cannot be read.
const Picture* PictureOf(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Picture>> pictures;
  auto known = pictures.find(name);
  if (known != pictures.end()) return known->second.get();
  std::unique_ptr<Picture>& picture = pictures[name];
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path root = testsupport::RepoPath("data/bitmaps");
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->path().filename() != name) continue;
    SDL_Surface* loaded = IMG_Load(it->path().string().c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) break;
    picture = std::make_unique<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->seen.resize(size_t(rgba->w) * size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
      for (int x = 0; x < rgba->w; ++x)
        picture->seen[size_t(y) * size_t(rgba->w) + size_t(x)] = row[size_t(x) * 4 + 3] >= 64;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    break;
  }
  return picture.get();
}

// The name the recorder keeps for a texture (".png") as the game names it (".dds").
std::string GameName(const std::string& recorded) {
  const size_t dot = recorded.rfind(".png");
  return dot == std::string::npos ? recorded : recorded.substr(0, dot) + ".dds";
}

// What is seen of a quad of a picture (vertices top-left and bottom-right, unrotated): the opaque
// part of the picture's stretch it shows, where the quad puts it on the screen; the whole quad
// when the picture cannot be read. Each stretch of a picture is looked at once.
Box SeenOfQuad(const std::string& picture, const _D3DTLVERTEX& a, const _D3DTLVERTEX& b) {
  const Box quad{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  const Picture* p = PictureOf(picture);
  if (!p || a.u == b.u || a.v == b.v) return quad;
  // Sheets are cut on whole pixels: the stretch is rounded to them, so that a cell's edge never
  // takes in a column of its neighbour.
  const float w = (float)p->width, h = (float)p->height;
  const std::array<int, 4> stretch = {
      (int)std::lround(std::min(a.u, b.u) * w), (int)std::lround(std::min(a.v, b.v) * h),
      (int)std::lround(std::max(a.u, b.u) * w), (int)std::lround(std::max(a.v, b.v) * h)};
  if (stretch[2] <= stretch[0] || stretch[3] <= stretch[1]) return quad;
  static std::map<std::pair<const Picture*, std::array<int, 4>>, Box> looked;
  auto known = looked.find({p, stretch});
  if (known == looked.end())
    known = looked.emplace(std::make_pair(p, stretch), p->SeenIn(stretch[0], stretch[1], stretch[2], stretch[3])).first;
  const Box& seen = known->second;
  if (seen.Empty()) return seen;
  const float u0 = (float)stretch[0], v0 = (float)stretch[1];
  const float sx = (quad.right - quad.left) / (float)(stretch[2] - stretch[0]);
  const float sy = (quad.bottom - quad.top) / (float)(stretch[3] - stretch[1]);
  return Box{quad.left + (seen.left - u0) * sx, quad.top + (seen.top - v0) * sy, quad.left + (seen.right - u0) * sx,
             quad.top + (seen.bottom - v0) * sy};
}

}  // namespace

std::vector<Box> InkOf(const DrawRecord& r) {
  const Box whole{r.left, r.top, r.right, r.bottom};
  LibTextEngine* engine = GetTextEngine();
  const std::string font = GameName(r.texture);
  if (!engine->FindFont(font.c_str()) || !PictureOf(r.texture)) return {whole};
  // The text engine lays the string out again where the record says it started (its top is the
  // pen's line, its height the point size), and the glyphs' quads are read off its queue before
  // it is dropped; nothing is drawn or recorded.
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  const bool recording = recorder.IsEnabled();
  recorder.SetEnabled(false);
  engine->EndFrame();
  engine->SetCurrentFont(font.c_str(), r.bottom - r.top);
  engine->AddQueueString(r.text.c_str(), r.left, r.top, 0xFF000000u, 0.0f, LibTextEngine::ALIGN_LEFT);
  std::vector<Box> letters;
  const _D3DTLVERTEX* glyphs = engine->GetQueue();
  for (int i = 0; i + 3 < engine->GetQueueCount(); i += 4) {
    const Box letter = SeenOfQuad(r.texture, glyphs[i], glyphs[i + 3]);
    if (!letter.Empty()) letters.push_back(letter);
  }
  engine->EndFrame();
  recorder.SetEnabled(recording);
  return letters;
}

namespace {

// ---- Shooting ----

Box BoxOf(const DrawRecord& r) { return {r.left, r.top, r.right, r.bottom}; }

Box RectOf(const GUI_BaseElement* e) {
  const RECT* r = e->GetRect();
  return {(float)r->left, (float)r->top, (float)r->right, (float)r->bottom};
}

bool Same(const DrawRecord& a, const DrawRecord& b) {
  return a.kind == b.kind && a.call == b.call && a.text == b.text && a.texture == b.texture && a.left == b.left &&
         a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What one draw call recorded, from a clean list.
std::vector<DrawRecord> Record(const std::function<void()>& draw) {
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  // Cached text blocks note their strings only while they are laid out again.
  LibTextChunkList::RebuildAll();
  recorder.Clear();
  draw();
  std::vector<DrawRecord> drawn = recorder.Entries();
  recorder.Clear();
  return drawn;
}

// Marks each of `part` in `whole` once (the first unmarked equal record); true where it marked.
std::vector<bool> Claim(const std::vector<DrawRecord>& whole, const std::vector<DrawRecord>& part,
                        std::vector<bool>* taken) {
  std::vector<bool> mine(whole.size(), false);
  for (const DrawRecord& p : part) {
    for (size_t i = 0; i < whole.size(); ++i) {
      if (!(*taken)[i] && Same(whole[i], p)) {
        (*taken)[i] = true;
        mine[i] = true;
        break;
      }
    }
  }
  return mine;
}

// What is seen of a sprite: the opaque part of its picture, where the sprite puts it.
Box SeenOf(const CTexturedSprite& sprite) {
  const std::string picture = sprite.GetTextureName() ? D3DEngine::RewriteTextureName(sprite.GetTextureName()) : "";
  return SeenOfQuad(picture, sprite.vertices[0], sprite.vertices[3]);
}

std::string ButtonName(const GUI_ButtonBase* button, const std::vector<DrawRecord>& drawn) {
  if (const auto* text = dynamic_cast<const GUI_ButtonText*>(button))
    if (!text->GetText().empty()) return text->GetText();
  for (const DrawRecord& r : drawn)
    if (r.kind == DrawKind::Text && !r.text.empty()) return r.text;
  return ClassName(typeid(*button));
}

struct Element {
  const void* id = nullptr;
  std::string name;
  Box rect;
  const GUI_BaseElement* placed = nullptr;  // whose rectangle to read once drawn (a hint lays out then)
  GUIButtonList* buttons = nullptr;
  std::vector<GUIButtonList*> children;
  Note note = Note::None;
  bool timed = false;
  std::string screen;
  std::string title;
  std::string hint;
  bool faces = false;
  bool strip = false;
  bool panel = false;
  std::function<void()> draw;
};

Element ElementOf(GUIButtonList* list) {
  Element e;
  e.id = list;
  e.name = ClassName(typeid(*list));
  e.rect = RectOf(list);
  e.placed = list;
  e.buttons = list;
  if (auto* window = dynamic_cast<GUI_WindowBase*>(list)) {
    for (GUI_WindowBase* child : window->GetChildren())
      if (child->IsVisible()) e.children.push_back(child);
  }
  if (dynamic_cast<GUI_HintHelp*>(list)) e.note = Note::Hint;
  if (dynamic_cast<GUI_Postit*>(list)) e.note = Note::PostIt;
  e.timed = dynamic_cast<GUI_Crossword*>(list) || dynamic_cast<GUI_VideoGame*>(list);
  e.strip = dynamic_cast<GUI_ControlPanel*>(list) != nullptr;
  // The windows a game opens close when it ends; the in-game screen's own panels stand.
  if (auto* window = dynamic_cast<GUI_WindowBase*>(list)) e.panel = !e.strip && !window->GetCloseOnRestart();
  e.draw = [list] { list->Draw(); };
  if (auto* dialog = dynamic_cast<GUI_Dialog*>(list)) e.title = dialog->GetTitle();
  if (auto* hint = dynamic_cast<GUI_HintHelp*>(list)) {
    e.title = hint->GetTitle();
    if (hint->GetHint()) e.hint = hint->GetHint()->key;
  }
  if (auto* window = dynamic_cast<GUI_WindowBase*>(list)) {
    const auto& full = GUI_GetWindowManager()->GetFullscreens();
    if (window->IsDialog() || std::find(full.begin(), full.end(), window) != full.end()) e.screen = e.name;
  }
  return e;
}

// One window: what it drew less what its child windows drew (each of them a window of its own,
// after it), its texts marked with the button that drew them. Returns all it drew.
std::vector<DrawRecord> ShootElement(const Element& element, const std::vector<Box>& within, Screen* out) {
  const std::vector<DrawRecord> drawn = Record(element.draw);
  std::vector<bool> taken(drawn.size(), false);
  // A screen drawn over the window manager draws the open hints itself; they are windows of
  // their own, looked at as such.
  for (GUI_HintHelp* hint : GUI_HintHelp::AllWindows)
    if (hint != element.id) Claim(drawn, Record([hint] { hint->Draw(); }), &taken);
  const size_t index = out->size();
  out->push_back(Window());
  {
    Window& w = out->back();
    w.id = element.id;
    w.name = element.name;
    w.rect = element.placed ? RectOf(element.placed) : element.rect;
    w.within = within;
    w.note = element.note;
    w.timed = element.timed;
    w.title = element.title;
    w.hint = element.hint;
    w.screen = element.screen;
    w.faces = element.faces;
    w.strip = element.strip;
    w.panel = element.panel;
  }
  std::vector<Box> inner = within;
  inner.push_back((*out)[index].rect);

  for (GUIButtonList* child : element.children) {
    Element part = ElementOf(child);
    if (part.screen.empty()) part.screen = element.screen;
    Claim(drawn, ShootElement(part, inner, out), &taken);
  }

  Window& window = (*out)[index];
  std::vector<const GUI_ButtonBase*> owner(drawn.size(), nullptr);
  if (element.buttons) {
    for (GUI_ButtonBase* button : element.buttons->GetButtons()) {
      if (!button->IsVisible()) continue;
      const std::vector<DrawRecord> own = Record([button] { button->Draw(); });
      std::vector<bool> marks = taken;
      const std::vector<bool> mine = Claim(drawn, own, &marks);
      Button b;
      b.button = button;
      b.name = ButtonName(button, own);
      b.close = dynamic_cast<GUI_CloseButton*>(button) != nullptr;
      b.labelled = dynamic_cast<GUI_ButtonText*>(button) != nullptr;
      if (auto* icon = dynamic_cast<GUI_IconButton*>(button)) {
        b.face = SeenOf(icon->MouseInside() ? icon->GetHighlightSprite() : icon->GetSprite());
      } else {
        for (const DrawRecord& r : own)
          if (r.kind != DrawKind::Text && r.kind != DrawKind::Triangles) b.face.Add(BoxOf(r));
      }
      for (size_t i = 0; i < drawn.size(); ++i) {
        if (!mine[i]) continue;
        b.last = i;
        if (drawn[i].kind == DrawKind::Text) owner[i] = button;
      }
      window.buttons.push_back(b);
    }
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (taken[i]) continue;
    const DrawRecord& r = drawn[i];
    if (r.kind == DrawKind::Text) {
      if (r.text.empty()) continue;
      Text t;
      t.text = r.text;
      t.letters = InkOf(r);
      for (const Box& letter : t.letters) t.ink.Add(letter);
      t.button = owner[i];
      t.order = i;
      if (!t.ink.Empty()) window.texts.push_back(t);
    } else if (r.kind != DrawKind::Triangles && r.kind != DrawKind::Line && r.kind != DrawKind::Clear) {
      window.backings.push_back(Backing{BoxOf(r), i, r.a(), r.texture});
    }
  }
  return drawn;
}

}  // namespace

Screen Shoot(const std::vector<GUIButtonList*>& held) {
  Screen screen;
  GUI_GameModeBase* mode = GetGame()->GetCurrentMode();
  if (!mode) return screen;
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  const bool wasRecording = recorder.IsEnabled();
  recorder.SetEnabled(true);
  D3DEngine* engine = GetD3DEngine();
  engine->BeginRender();
  if (mode == GUI_GetGUI()) {
    // The order of the in-game frame: the full-screen window and the dialogs, or the panels,
    // the notes stuck on the scene, and the windows the player opened over them.
    GUI_WindowManager* manager = GUI_GetWindowManager();
    std::vector<GUI_WindowBase*> order;
    auto add = [&order](GUI_WindowBase* w) {
      // Notes are drawn only as notes, below.
      if (!dynamic_cast<GUI_Postit*>(w) && std::find(order.begin(), order.end(), w) == order.end()) order.push_back(w);
    };
    auto shootAll = [&order, &screen] {
      for (GUI_WindowBase* w : order) ShootElement(ElementOf(w), {}, &screen);
      order.clear();
    };
    if (manager->HasFullscreen()) {
      add(manager->GetTopFullscreen());
      for (GUI_WindowBase* w : manager->GetWindows())
        if (w->IsVisible() && w->IsDialog()) add(w);
      if (GUI_ConfirmDialog::PTheWindow) add(GUI_ConfirmDialog::PTheWindow);
      shootAll();
    } else {
      // The scene's contact icons, under every window. A look launches nothing: the hint a first
      // green background brings waits for a frame of the game.
      Element faces;
      faces.id = &GUI_NPCIcon::All;
      faces.name = "GUI_NPCIcon";
      faces.rect = Box{0.0f, 0.0f, D3DEngine::W, D3DEngine::H};
      faces.faces = true;
      faces.draw = [] {
        // Drawn as for a player who has seen the hint, and given back as it was.
        if (GUI_HintHelp::All.empty()) GUI_HintHelp::OpenData();
        GUI_HintHelp::HintData* hint = nullptr;
        for (GUI_HintHelp::HintData* each : GUI_HintHelp::All)
          if (each->key == "icon_backgrounds") hint = each;
        const bool seen = hint && hint->seen;
        if (hint) hint->seen = true;
        GUI_NPCIcon::DrawAll();
        if (hint) hint->seen = seen;
      };
      ShootElement(faces, {}, &screen);
      for (int layer = 0; layer < 3; ++layer) {
        if (layer == 1) {
          shootAll();
          for (GUI_Postit* note : GUI_Postit::All) {
            Element e = ElementOf(note);
            e.draw = [note] { note->DrawOnTop(); };
            ShootElement(e, {}, &screen);
          }
        }
        for (GUI_WindowBase* w : manager->GetWindows())
          if (w->IsVisible() && GUI_WindowManager::Layer(w) == layer) add(w);
      }
      shootAll();
    }
  } else {
    Element e;
    e.id = mode;
    e.name = ClassName(typeid(*mode));
    e.rect = Box{0.0f, 0.0f, D3DEngine::W, D3DEngine::H};
    e.buttons = dynamic_cast<GUIButtonList*>(mode);
    e.children = held;
    e.draw = [mode] { mode->Draw(); };
    ShootElement(e, {}, &screen);
  }
  engine->EndRender();
  recorder.Clear();
  recorder.SetEnabled(wasRecording);
  return screen;
}

// ---- The check ----

namespace {

// Letters are placed and their ink found to the pixel: one may reach a pixel past the edge it is
// set against, or into a letter of the next line (a descender on a capital), and still read.
constexpr float kTouch = 1.0f;
// A text button is a bar with a rim along its whole width: a letter that touches it (no pixel
// between) reads as standing on the button.
constexpr float kClear = -1.0f;

bool LettersMeet(const Text& t, const Box& box, float by = kTouch) {
  if (!t.ink.Meets(box, by)) return false;
  for (const Box& letter : t.letters)
    if (letter.Meets(box, by)) return true;
  return false;
}

bool LettersMeet(const Text& a, const Text& b) {
  if (!a.ink.Meets(b.ink, kTouch)) return false;
  for (const Box& letter : a.letters)
    if (LettersMeet(b, letter)) return true;
  return false;
}

// The same string drawn again a pixel or two away: a shadow or an outline.
bool Shadow(const Text& a, const Text& b) {
  return a.text == b.text && std::abs(a.ink.left - b.ink.left) <= 2.0f && std::abs(a.ink.top - b.ink.top) <= 2.0f;
}

// Inside the window or one of its ancestors, or wholly on something the window drew under it.
bool Placed(const Text& t, const Window& w) {
  if (t.ink.Outside(w.rect) <= kTouch) return true;
  for (const Box& outer : w.within)
    if (t.ink.Outside(outer) <= kTouch) return true;
  for (const Backing& backing : w.backings)
    if (t.ink.Outside(backing.box) <= kTouch) return true;
  return false;
}

// A text the window drew on a panel of its own that it laid over the button first: the panel
// hides the button there.
bool OverButton(const Text& t, const Button& b, const Window& w) {
  if (t.button || t.order < b.last) return false;
  Box panel;
  for (const Backing& backing : w.backings)
    if (backing.order > b.last && backing.order < t.order && backing.box.Meets(t.ink)) panel.Add(backing.box);
  return !panel.Empty() && t.ink.Outside(panel) <= 0.0f;
}

// The see-through panel a text stands on, if the topmost thing its window drew under the text is
// see-through; where on it the text is goes to `where`.
const Backing* SeeThroughPanel(const Text& t, const Window& w, Box* where) {
  const Backing* panel = nullptr;
  for (const Backing& b : w.backings)
    if (b.order < t.order && b.box.Meets(t.ink, kTouch) && (!panel || b.order > panel->order)) panel = &b;
  if (!panel || panel->alpha >= 255) return nullptr;
  *where = Box{std::max(panel->box.left, t.ink.left), std::max(panel->box.top, t.ink.top),
               std::min(panel->box.right, t.ink.right), std::min(panel->box.bottom, t.ink.bottom)};
  return panel;
}

// The round markers figures are written on, and how far in from the edge of the picture (a share of
// its height) their face begins, inside the dark rim and the light ring. A marker may be stretched
// into a pill of several quads side by side.
const std::pair<const char*, float> kMarkers[] = {{"indicator_change_green", 10.0f / 64.0f},
                                                  {"indicator_change_red", 10.0f / 64.0f}};

float MarkerInset(const std::string& texture) {
  for (const auto& [name, inset] : kMarkers)
    if (texture.rfind(name, 0) == 0) return inset;
  return -1.0f;
}

// The face of the marker a text is written on: the marker's quads that meet the text and those
// beside them, less the rim; empty when the text is on no marker.
Box MarkerFace(const Text& t, const Window& w) {
  Box marker;
  float inset = -1.0f;
  for (const Backing& b : w.backings) {
    if (b.order > t.order || !b.box.Meets(t.ink, kTouch)) continue;
    const float share = MarkerInset(b.texture);
    if (share < 0.0f) continue;
    marker.Add(b.box);
    inset = share;
  }
  if (marker.Empty()) return marker;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Backing& b : w.backings) {
      if (b.order > t.order || MarkerInset(b.texture) < 0.0f || !b.box.Meets(marker, -kTouch)) continue;
      const Box before = marker;
      marker.Add(b.box);
      grew = grew || marker.left != before.left || marker.right != before.right || marker.top != before.top ||
             marker.bottom != before.bottom;
    }
  }
  const float rim = inset * (marker.bottom - marker.top);
  return Box{marker.left + rim, marker.top + rim, marker.right - rim, marker.bottom - rim};
}

// The part of a box inside another (empty when they do not meet).
Box Within(const Box& box, const Box& room) {
  return Box{std::max(box.left, room.left), std::max(box.top, room.top), std::min(box.right, room.right),
             std::min(box.bottom, room.bottom)};
}

bool Drew(const Window& w, const Backing& b) {
  for (const Backing& o : w.backings)
    if (o.texture == b.texture && o.box.left == b.box.left && o.box.top == b.box.top && o.box.right == b.box.right &&
        o.box.bottom == b.box.bottom)
      return true;
  return false;
}

}  // namespace

std::vector<Finding> Check(const Screen& screen, const Explains& explains) {
  std::vector<Finding> found;
  for (size_t w = 0; w < screen.size(); ++w) {
    const Window& window = screen[w];
    for (size_t i = 0; i < window.texts.size(); ++i) {
      const Text& t = window.texts[i];
      if (!Placed(t, window))
        found.push_back({window.name, t.text, kLeaves, "", t.ink.Describe() + " in " + window.rect.Describe()});
      for (const Button& b : window.buttons) {
        // Wholly on a button, a text is its label, whoever drew it.
        if (b.button == t.button || b.face.Empty() || t.ink.Outside(b.face) <= 0.0f || !LettersMeet(t, b.face, b.labelled ? kClear : kTouch) ||
            OverButton(t, b, window))
          continue;
        found.push_back({window.name, t.text, kUnderButton, b.name, t.ink.Describe() + " / " + b.face.Describe()});
      }
      const Box face = MarkerFace(t, window);
      if (!face.Empty() && t.ink.Outside(face) > kTouch)
        found.push_back({window.name, t.text, kOffBadge, "", t.ink.Describe() + " / " + face.Describe()});
      for (size_t j = i + 1; j < window.texts.size(); ++j) {
        const Text& u = window.texts[j];
        if (Shadow(t, u) || !LettersMeet(t, u)) continue;
        found.push_back({window.name, t.text, kOverText, u.text, t.ink.Describe() + " / " + u.ink.Describe()});
      }
    }
    if (window.faces) {
      for (const Backing& b : window.backings) {
        const std::string what = b.texture.empty() ? "a connector" : b.texture;
        if (b.box.Outside(window.rect) > kTouch)
          found.push_back({window.name, what, kOffScreen, "", b.box.Describe() + " in " + window.rect.Describe()});
        for (size_t n = w + 1; n < screen.size(); ++n) {
          const Window& over = screen[n];
          if (!over.strip && !over.panel) continue;
          // A panel hides the scene where it stands; a picture may be larger than what it shows.
          std::vector<Box> hiding;
          for (const Backing& drawn : over.backings) hiding.push_back(over.strip ? drawn.box : Within(drawn.box, over.rect));
          for (const Button& button : over.buttons) hiding.push_back(button.face);
          for (const Box& hides : hiding) {
            if (!b.box.Meets(hides, kTouch)) continue;
            found.push_back({window.name, what, over.strip ? kUnderStrip : kUnderPanel, over.name,
                             b.box.Describe() + " / " + hides.Describe()});
            break;
          }
        }
      }
    }
    for (size_t n = w + 1; n < screen.size(); ++n) {
      const Window& note = screen[n];
      if (note.note == Note::None || note.id == window.id) continue;
      const std::string where = " / " + note.rect.Describe();
      // A hint over a screen it does not explain covers what the player came to that screen for.
      const bool foreign = explains && note.note == Note::Hint && !window.screen.empty() &&
                           window.note == Note::None && !explains(window.screen, note.hint);
      const std::string noteName = note.hint.empty() ? note.name : note.name + " \"" + note.hint + "\"";
      if (window.timed && note.note == Note::Hint && window.rect.Meets(note.rect, kTouch))
        found.push_back(
            {window.name, "[the game against the clock]", kUnderNote, noteName, window.rect.Describe() + where});
      for (const Text& t : window.texts) {
        const bool title = !window.title.empty() && t.text == window.title;
        if ((title || foreign || window.note != Note::None) && LettersMeet(t, note.rect))
          found.push_back({window.name, t.text, kUnderNote, noteName, t.ink.Describe() + where});
      }
      for (const Button& b : window.buttons) {
        const bool covered = b.close || foreign || note.note == Note::PostIt || window.note != Note::None;
        if (covered && !b.face.Empty() && b.face.Meets(note.rect, kTouch))
          found.push_back({window.name, "[" + b.name + "]", kUnderNote, noteName, b.face.Describe() + where});
      }
    }
  }
  return found;
}

std::vector<Finding> CheckMotion(const Screen& before, const Screen& after) {
  std::vector<Finding> found;
  for (const Window& now : after) {
    const Window* then = nullptr;
    for (const Window& w : before)
      if (w.id == now.id) then = &w;
    if (!then) continue;
    for (const Text& t : now.texts) {
      // A text that moves with what is under it (a window sliding in) is read once it stands.
      bool still = false;
      for (const Text& u : then->texts)
        still = still || (u.text == t.text && u.ink.left == t.ink.left && u.ink.top == t.ink.top);
      Box where;
      const Backing* panel = still ? SeeThroughPanel(t, now, &where) : nullptr;
      if (!panel) continue;
      for (const Backing& b : now.backings) {
        if (b.order >= panel->order || !b.box.Meets(where, kTouch) || b.texture == panel->texture) continue;
        if (Drew(*then, b)) continue;  // still, as the panel's own picture
        found.push_back({now.name, t.text, kShowsThrough, b.texture.empty() ? "a fill" : b.texture,
                         t.ink.Describe() + " / " + b.box.Describe()});
        break;
      }
    }
  }
  return found;
}

}  // namespace layout
