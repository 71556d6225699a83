#pragma once
// Whether a window shows through to the style Qt draws by itself where the program's palette should
// be: scroll bars with arrow buttons, controls in the desktop's highlight colour (a blue slider
// groove, a blue ring around the default button), the standard icons of Qt's own buttons.

#include <string>
#include <vector>

class QWidget;

namespace testhilfe {

// One line for each place where the style shows through; empty when none does. The widget is
// painted at its current size; hidden buttons and the bars a scroll area never shows are skipped.
std::vector<std::string> fremderStil(QWidget& fenster);

}  // namespace testhilfe
