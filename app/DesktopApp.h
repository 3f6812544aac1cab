#pragma once
// The program as a desktop application: the id its desktop entry, metadata and icon are
// installed under, and how it scales on screens of high resolution.

namespace orv {

// The reverse-DNS application id (the build's ORVANTO_APP_ID): the desktop entry is this id
// followed by ".desktop", and the metadata and the icon carry the same name.
inline constexpr const char* DesktopAppId = ORVANTO_APP_ID;

// Before the QApplication exists: screens are scaled by whole factors only (a factor of 1.75
// becomes 2), so that every map pixel is a square block and the window keeps its layout.
void PrepareDesktopScaling();
// Once the QApplication exists: names the desktop entry, which the shell matches to the
// window (Wayland's application id) to show its name and icon.
void IdentifyDesktopApplication();

}  // namespace orv
