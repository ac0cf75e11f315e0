#pragma once

class QObject;
class QString;
class QWidget;

// Accessible interfaces for the controls that Qt's own interfaces describe wrongly:
// - SpinEdit: a spin box whose value, range and step come from the field as typed (Qt's
//   interface asks QSpinBox properties that this spin edit does not have);
// - a picture button of a toolbar (MarkAsPictureButton): a push button named by its hint; a
//   checkable one is a toggle button, that is a push button that is pressed while it is down,
//   as GTK's toggle buttons report themselves (Qt calls it a check box; Qt 6.4 has no
//   toggle-button role). Pressing it through a screen reader clicks it once the screen reader
//   has its answer, so that a dialog the click opens does not hold the screen reader up;
// - a QLabel marked as a status line (MarkAsStatusLine): a status bar whose text can be read
//   and whose new messages are reported as inserted text;
// - the graph window's drawing: a picture (Qt would call it a plain client area);
// - an announcer (MakeAnnouncer): a notification without size, named by what it last
//   announced. Screen readers such as Orca speak a notification that shows, wherever the focus
//   is, while they leave alone text inserted into a pane that does not have the focus.
namespace zandrix {

// Installs the factory for these interfaces, once. Interfaces are made on first use and kept;
// an interface Qt made before the factory or the mark existed is replaced by the next
// UseOwnInterface.
void InstallAccessibleInterfaces();

// Drops a kept interface of `object` that is not ours, so that the next query makes ours.
void UseOwnInterface(QObject* object);

void MarkAsPictureButton(QWidget* button);
void MarkAsStatusLine(QWidget* label);

// A child of `window` that takes no room, no input and no focus, and draws nothing.
QWidget* MakeAnnouncer(QWidget* window);

// Names the announcer `text` and tells screen readers that it shows.
void Announce(QWidget* announcer, const QString& text);

}  // namespace zandrix
