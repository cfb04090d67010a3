#pragma once

// Registers the panel's C++ types and the fonts singleton under the QML module "Tunewisp.Views".
// Call once before loading a view.
void registerViewTypes();

// The root view of the panel.
inline constexpr const char* floaterViewUrl = "qrc:/Tunewisp/Views/FloaterView.qml";
