/*
 * Implements the parts of the fake window layer that need more than a stored field. Forms register
 * themselves by name and check hot keys against each other and against combinations held
 * elsewhere. File dialogs and message boxes take their answers from the front of scripted queues.
 * The list box keeps its selection on the same item through removals, and a Clock fires Timers in
 * due order. System serves files, settings, resources and libraries from maps that a test fills
 * beforehand. Factory makes every control and records it by name in controls, dialogs or forms, so
 * tests can reach it.
 */
#include "tests/support/fake_gui.h"

#include <algorithm>

#include "core/errors.h"

namespace fake {
namespace {

// These are concrete types for the factory; they hold only what TextState or ControlState gives
// them, and NotifyIcon holds nothing.
class Button : public TextState<gui::Button> {};
class Label : public TextState<gui::Label> {};
class Panel : public ControlState<gui::Panel> {};
class NotifyIcon : public gui::NotifyIcon {};
class TabSheet : public TextState<gui::TabSheet> {};
class GroupBox : public TextState<gui::GroupBox> {};

// A Library counts itself in librariesLoaded for its whole lifetime, so a test can see whether the
// program freed what it loaded.
class Library : public gui::Library {
 public:
  Library(System& system, bool exportsUpdate) : system_(system), exportsUpdate_(exportsUpdate) {
    ++system_.librariesLoaded;
  }
  ~Library() override { --system_.librariesLoaded; }
  gui::UpdateEntry updateEntry() override {
    if (!exportsUpdate_) return {};
    // The entry captures this, so it may only be called while the Library lives; each call is
    // recorded first, then duringUpdateCall runs inside it.
    return [this](const std::string& url, int selector, const std::string& build, bool quiet) {
      system_.updateCalls.push_back({url, selector, build, quiet});
      if (system_.duringUpdateCall) system_.duringUpdateCall();
    };
  }

 private:
  System& system_;
  bool exportsUpdate_;
};

}  // namespace

Form::Form(std::map<std::string, Form*>& registry, std::string name)
    : registry_(registry), name_(std::move(name)) {
  // With a duplicate name, the later form takes over the entry, and destroying either form erases
  // it.
  registry_[name_] = this;
}

Form::~Form() { registry_.erase(name_); }

void Form::showModal() {
  // Showing an already visible form again neither counts a modal showing nor fires onActivate.
  if (visible()) return;
  ++modalShowings;
  show();
  if (onActivate) onActivate();
}

bool Form::registerHotKey(int id, unsigned modifiers, unsigned virtualKey) {
  core::HotKeyRegistration combination{modifiers, virtualKey};
  // A combination is refused if another program holds it or another id of this form has it;
  // registering the same id again with any free combination replaces the old one.
  if (takenElsewhere && takenElsewhere->count({modifiers, virtualKey})) return false;
  for (const auto& [otherId, held] : hotKeys) {
    if (otherId != id && held == combination) return false;
  }
  hotKeys[id] = combination;
  return true;
}

void Form::show() {
  bool wasVisible = visible();
  setVisible(true);
  // onShow fires only when the form goes from hidden to visible, so repeated show calls run it
  // once.
  if (!wasVisible && onShow) onShow();
}

gui::Color MonthCalendar::color(gui::MonthColor which) const {
  auto found = colors_.find(which);
  // A colour that was never set reads as 0.
  return found == colors_.end() ? 0 : found->second;
}

void Picture::loadFromFile(const std::string& path) {
  auto picture = pictures_.find(path);
  // Only paths in the factory's pictures table load; any other path throws AppError and leaves the
  // previous picture and size in place.
  if (picture == pictures_.end()) throw core::AppError("Cannot read the picture " + path);
  size_ = picture->second;
  loaded = path;
}

// The value is clamped into [minimum, maximum]; with 1..10, setValue(15) stores 10 and
// setValue(-3) stores 1.
void SpinEdit::setValue(int value) { value_ = std::clamp(value, minimum_, maximum_); }

bool FileDialog::execute() {
  ++shown;
  // Scripted multi-selections are consumed before single answers; an empty selection is Cancel,
  // and it still sets files to empty.
  if (!selections.empty()) {
    files = selections.front();
    selections.pop_front();
    if (files.empty()) return false;
    fileName = files.front();
    return true;
  }
  // With no script left, or a nullopt at the front, the dialog cancels; the nullopt is popped so
  // the next execute sees the next answer, while files and fileName keep their old values.
  if (answers.empty() || !answers.front()) {
    if (!answers.empty()) answers.pop_front();
    return false;
  }
  fileName = *answers.front();
  files = {fileName};
  answers.pop_front();
  return true;
}

void ListBox::append(const std::vector<std::string>& items) {
  items_.insert(items_.end(), items.begin(), items.end());
}

void ListBox::insert(std::int64_t index, const std::string& item) {
  // index must lie within 0..count() for vector::insert; the selection index is not touched.
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
}

void ListBox::remove(std::int64_t index) {
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  // Keeps the selection on the same item: removing the selected item clears the selection, and
  // removing an item above it shifts it up. For example, with item 3 selected, remove(1) leaves
  // index 2.
  if (index == index_) {
    index_ = -1;
  } else if (index < index_) {
    --index_;
  }
}

std::int64_t ListBox::itemAtPos(int, int y) const {
  // The division rounds down, so y = 30 gives item 2; any point below the last item yields
  // count(), one past the end.
  return std::min<std::int64_t>(y / kItemHeight, count());
}

template <class T, class... Args>
std::unique_ptr<T> Factory::make(const gui::ControlArgs& args, Args&&... ctorArgs) {
  // Only the raw pointer is kept under args.name, and the caller takes ownership; a later control
  // with the same name replaces the entry.
  auto control = std::make_unique<T>(std::forward<Args>(ctorArgs)...);
  controls[args.name] = control.get();
  return control;
}

// Every form is a desktop form, so form() shares desktopForm's set-up.
std::unique_ptr<gui::Form> Factory::form(const gui::FormArgs& args) { return desktopForm(args); }

std::unique_ptr<gui::DesktopForm> Factory::desktopForm(const gui::FormArgs& args) {
  auto form = std::make_unique<Form>(forms, args.name);
  // The pointer refers to the factory's set, so a test can change the taken combinations before or
  // after the form exists.
  form->takenElsewhere = &takenHotKeys;
  form->setText(args.caption);
  form->border = args.border;
  // Forms start hidden, unlike controls, whose ControlState defaults to visible; the bounds are
  // the client size placed at the origin.
  form->setVisible(false);
  form->setBounds({0, 0, args.clientWidth, args.clientHeight});
  return form;
}

std::unique_ptr<gui::MonthCalendar> Factory::monthCalendar(const gui::ControlArgs& args) {
  return make<MonthCalendar>(args);
}

std::unique_ptr<gui::CaptionPanel> Factory::captionPanel(const gui::ControlArgs& args) {
  auto panel = make<CaptionPanel>(args);
  panel->setText(args.text);
  return panel;
}

std::unique_ptr<gui::Panel> Factory::panel(const gui::ControlArgs& args) {
  return make<Panel>(args);
}

std::unique_ptr<gui::Button> Factory::button(const gui::ControlArgs& args) {
  auto button = make<Button>(args);
  button->setText(args.text);
  return button;
}

std::unique_ptr<gui::Label> Factory::label(const gui::ControlArgs& args, gui::LabelLook) {
  auto label = make<Label>(args);
  label->setText(args.text);
  return label;
}

std::unique_ptr<gui::Picture> Factory::picture(const gui::ControlArgs& args, gui::PictureLook) {
  return make<Picture>(args, pictures_);
}

std::unique_ptr<gui::ListBox> Factory::listBox(const gui::ControlArgs& args) {
  return make<ListBox>(args);
}

std::unique_ptr<gui::CheckBox> Factory::checkBox(const gui::ControlArgs& args) {
  auto box = make<CheckBox>(args);
  box->setText(args.text);
  return box;
}

std::unique_ptr<gui::RadioGroup> Factory::radioGroup(const gui::ControlArgs& args,
                                                     const std::vector<std::string>& items) {
  auto group = make<RadioGroup>(args, items);
  group->setText(args.text);
  return group;
}

std::unique_ptr<gui::SpinEdit> Factory::spinEdit(const gui::ControlArgs& args, int minimum,
                                                 int maximum) {
  return make<SpinEdit>(args, minimum, maximum);
}

std::unique_ptr<gui::ProgressBar> Factory::progressBar(const gui::ControlArgs& args, int) {
  return make<ProgressBar>(args);
}

std::unique_ptr<gui::Timer> Factory::timer(gui::Form&, const std::string&) {
  // Timers start disabled with a 1000 ms interval and tick only when a test advances clock.
  return std::make_unique<Timer>(clock);
}

// A timer enrols with the clock when constructed and drops out when destroyed, so advance only
// visits timers that still exist.
Timer::Timer(Clock& clock) : clock_(clock) { clock_.timers_.push_back(this); }

Timer::~Timer() {
  auto& timers = clock_.timers_;
  timers.erase(std::find(timers.begin(), timers.end(), this));
}

void Timer::startPeriod() {
  // A period is measured from the clock's current time; at now 500 with interval 1000, the timer
  // comes due at 1500.
  due_ = clock_.now() + interval_;
  ++periodsStarted;
}

void Timer::setInterval(std::uint32_t milliseconds) {
  // Changing the interval of a running timer restarts its period from now; setting the same value,
  // or any value while disabled, leaves due alone.
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  if (enabled_) startPeriod();
}

void Timer::setEnabled(bool enabled) {
  // Only an actual switch-on starts a period; enabling a timer that is already enabled keeps its
  // due time.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) startPeriod();
}

void Clock::advance(std::uint64_t milliseconds) {
  // Each pass picks the earliest enabled timer due by until; the strict < lets the earliest-made
  // timer win ties. With intervals 300 and 500 from time 0, advance(1000) ticks at 300, 500, 600,
  // 900 and 1000.
  const std::uint64_t until = now_ + milliseconds;
  for (;;) {
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
      if (timer->enabled() && timer->due() <= until && (!next || timer->due() < next->due())) {
        next = timer;
      }
    }
    if (!next) break;
    // now_ stands at the tick time while the handler runs, and due is moved on before the handler,
    // so a handler that restarts or disables its timer overrides this rescheduling.
    now_ = next->due();
    next->due_ = now_ + next->interval();
    if (!next->onTimer) continue;
    // With reportTo set, handlers run through gui::runGuarded with that application; without it,
    // an exception leaves advance with now_ still at that tick.
    if (reportTo) {
      gui::runGuarded(*reportTo, next->onTimer);
    } else {
      next->onTimer();
    }
  }
  // After the last tick the clock ends at until, even if no timer fired.
  now_ = until;
}

std::unique_ptr<gui::PopupMenu> Factory::popupMenu(gui::Form&, const std::string&) {
  return std::make_unique<PopupMenu>();
}

std::unique_ptr<gui::MenuItem> Factory::menuItem(gui::PopupMenu&, const std::string&,
                                                 const std::string& text, int, bool) {
  auto item = std::make_unique<MenuItem>();
  item->setText(text);
  return item;
}

std::unique_ptr<gui::FileDialog> Factory::fileDialog(const gui::FileDialogArgs& args) {
  auto dialog = std::make_unique<FileDialog>();
  // Dialogs are kept by name so a test can script their answers before the program opens them.
  dialogs[args.name] = dialog.get();
  return dialog;
}

std::unique_ptr<gui::NotifyIcon> Factory::notifyIcon(gui::Form&, const std::string& hint,
                                                     gui::PopupMenu&) {
  // Only the hint is kept; the icon itself records nothing.
  notifyIconHint = hint;
  return std::make_unique<NotifyIcon>();
}

std::unique_ptr<gui::PageControl> Factory::pageControl(const gui::ControlArgs& args) {
  return make<PageControl>(args);
}

std::unique_ptr<gui::TabSheet> Factory::tabSheet(const gui::ControlArgs& args) {
  auto sheet = make<TabSheet>(args);
  sheet->setText(args.text);
  return sheet;
}

std::unique_ptr<gui::GroupBox> Factory::groupBox(const gui::ControlArgs& args) {
  auto box = make<GroupBox>(args);
  box->setText(args.text);
  return box;
}

std::unique_ptr<gui::ColorBox> Factory::colorBox(const gui::ControlArgs& args) {
  return make<ColorBox>(args);
}

std::unique_ptr<gui::HotKeyEdit> Factory::hotKeyEdit(const gui::ControlArgs& args) {
  return make<HotKeyEdit>(args);
}

int System::messageBox(const gui::Form* owner, const gui::MixedText& text,
                       const std::string& caption, unsigned flags) {
  std::string bytes;
  // The text pieces are joined into one string, and the box is recorded before whileBoxOpen runs,
  // so that handler already finds it in messageBoxes.
  for (const auto& piece : text) bytes += piece.bytes;
  messageBoxes.push_back({bytes, caption, flags, owner != nullptr});
  if (whileBoxOpen) whileBoxOpen();
  // An empty answer queue answers OK.
  if (answers.empty()) return gui::kIdOk;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

bool System::folderExists(const std::string& path) {
  // A folder exists when some file path starts with it plus a backslash; files holding C:\a\b.jpg
  // make C:\a exist. lower_bound finds the first key not below the prefix, which matches if any
  // key does.
  const std::string prefix = path + "\\";
  auto next = files.lower_bound(prefix);
  return next != files.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

std::vector<gui::System::FolderEntry> System::listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  for (auto file = files.lower_bound(folder); file != files.end(); ++file) {
    if (file->first.compare(0, folder.size(), folder) != 0) break;
    std::string rest = file->first.substr(folder.size());
    std::size_t slash = rest.find('\\');
    FolderEntry entry{rest.substr(0, slash), slash != std::string::npos,
                      linkFolders.count(folder + rest.substr(0, slash)) != 0};
    if (entries.empty() || entries.back().name != entry.name) entries.push_back(entry);
  }
  return entries;
}

std::string System::browseForFolder(const gui::Form* owner) {
  ++folderBrowsersShown;
  folderBrowserOwned = owner != nullptr;
  // An empty queue is Cancel and returns an empty path; the call is counted either way.
  if (chosenFolders.empty()) return {};
  std::string folder = chosenFolders.front();
  chosenFolders.pop_front();
  return folder;
}

void System::recycleFile(const std::string& path) {
  recycled.push_back(path);
  // Undeletable paths are still listed as recycled but stay in files.
  if (!undeletable.count(path)) files.erase(path);
}

std::unique_ptr<gui::Library> System::loadLibrary(const std::string& path) {
  auto library = libraries.find(path);
  // An unknown path fails to load and gives nullptr; a known one gives a Library whose update
  // entry depends on the map's flag.
  if (library == libraries.end()) return nullptr;
  return std::make_unique<Library>(*this, library->second);
}

std::pair<int, int> System::pictureSize(const std::string& path) {
  auto picture = pictures.find(path);
  if (picture == pictures.end()) throw core::AppError("Cannot read the picture " + path);
  return picture->second;
}

std::string System::programResource(const std::string& name, const std::string& type) {
  // Resources are keyed TYPE/NAME; a missing one throws AppError.
  auto resource = resources.find(type + "/" + name);
  if (resource == resources.end()) throw core::AppError("No resource " + name);
  return resource->second;
}

bool DesktopWallpaper::setThroughActiveDesktop(const std::string& path,
                                               core::WallpaperStyle style) {
  calls.push_back("active-desktop " + path + " " + std::to_string(static_cast<int>(style)));
  // Each wallpaper call appends a line, with the style written as its integer value.
  return activeDesktopWorks;
}

void DesktopWallpaper::saveStyle(core::WallpaperStyle style) {
  calls.push_back("style " + std::to_string(static_cast<int>(style)));
}

void DesktopShell::setIconsVisible(bool visible) {
  calls.push_back(visible ? "icons shown" : "icons hidden");
}

void DesktopShell::setStartupValue(const std::string& name, const std::string& command) {
  // With runKeyOpens false, every startup write throws and runValues stays unchanged.
  if (!runKeyOpens) throw core::AppError("Failed to set data for '" + name + "'");
  runValues[name] = command;
}

std::string KeyNames::keyName(std::uint8_t virtualKey) const {
  auto name = names.find(virtualKey);
  // Keys without a name give an empty string.
  return name == names.end() ? std::string() : name->second;
}

void DesktopWallpaper::setFile(const std::string& path, bool saved) {
  calls.push_back((saved ? "saved " : "session ") + path);
}

std::string System::readFile(const std::string& path) {
  auto file = files.find(path);
  // Unreadable files throw FileError just as missing ones do, though fileExists still reports
  // them.
  if (file == files.end() || unreadable.count(path)) {
    throw core::FileError("Cannot open file " + path);
  }
  return file->second;
}

void System::writeFile(const std::string& path, const std::string& bytes) {
  // An unwritable path throws before files changes.
  if (unwritable.count(path)) throw core::FileError("Cannot create file " + path);
  files[path] = bytes;
}

std::string System::read(const std::string& path, const std::string& section,
                         const std::string& key, const std::string& fallback) {
  // Only iniPath is backed by the ini map; any other path reads its fallback and refuses writes.
  if (path != iniPath) return fallback;
  if (failingReads.count(section + "/" + key)) {
    throw core::AppError("Cannot read " + section + "/" + key);
  }
  auto s = ini.find(section);
  if (s == ini.end()) return fallback;
  auto k = s->second.find(key);
  // Values are cut to 2047 characters, so a 3000-character value reads back as its first 2047.
  return k == s->second.end() ? fallback : k->second.substr(0, 2047);
}

bool System::write(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value) {
  // With iniReadOnly set, writes fail and record nothing in iniWrites.
  if (path != iniPath || iniReadOnly) return false;
  ini[section][key] = value;
  iniWrites.push_back(section + "/" + key + "=" + value);
  return true;
}

void Application::showException(const std::string& text) {
  // The error is recorded before whileReporting runs, so that handler already finds it in errors.
  errors.push_back(text);
  if (whileReporting) whileReporting();
}

void Application::minimize() {
  // minimized is set before onMinimize runs, so the handler sees the window as minimized.
  minimized = true;
  if (onMinimize) onMinimize();
}

}  // namespace fake
