#pragma once
// Keyboard play on the map view: once the view has the focus (Tab, or the window's shortcut;
// never a click, which keeps the keyboard where it was), the arrow keys move the map's
// highlight to the nearest country in their direction and Enter or Space answers with it, as a
// press on the map would. Focus gained from the keyboard starts the highlight on the country
// nearest the middle of the view. A key the map has no use for at the moment (the arrows while
// the highlight is an Identify question, Enter outside a Find round) goes on to the window. The
// view's accessible name is the country pointed at, so that a screen reader says where the
// highlight is.
#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace orv {

class TMapKeyboard final : public QObject {
 public:
  // view: the world's paint box; it is made focusable by the keyboard and watched. failure
  // shows a failure of the map (a room that does not know the keyboard's commands).
  TMapKeyboard(QWidget* view, std::function<void(const std::string&)> failure);

  // The name the view gives accessibility tools: the country's name, or the map's name.
  void SetPointedName(const std::string& countryName);
  // The quiz changed the map (a mode chosen, a round started or ended): a map left without a
  // highlight names no country, and while the view has the keyboard the highlight starts again
  // in the middle of the view, so that Enter has a country to answer with.
  void MapChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Plays the key; false for a key the map has no use for in its present state.
  bool MapKey(int key);
  void FocusGained();
  template <class F>
  void Guarded(F&& call);

  QWidget* View;
  std::function<void(const std::string&)> Failure;
};

}  // namespace orv
