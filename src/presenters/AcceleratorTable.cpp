/*
 * Holds the main window's accelerator table as a compile-time array built by three small helpers:
 * one for Alt letters, one for Ctrl letters and one for function keys with any modifier. keyText
 * turns each entry into the text the toolkit's key parser reads. accelerators hands out the whole
 * array as a span over its static storage.
 */
#include "presenters/AcceleratorTable.h"

#include <array>

namespace azodiva {

namespace {

using Mod = Accelerator::Modifier;

// Letter accelerators leave functionKey at 0, and keyText prints the letter.
constexpr Accelerator alt(char letter, int command) {
    return {Mod::Alt, letter, 0, command};
}
constexpr Accelerator ctrl(char letter, int command) {
    return {Mod::Ctrl, letter, 0, command};
}
// Function-key accelerators leave letter at 0, which keyText reads as a function key.
constexpr Accelerator fn(Mod modifier, int key, int command) {
    return {modifier, 0, key, command};
}

// The element type and count are deduced from the entries. The span that accelerators returns
// points into this array.
constexpr std::array kAccelerators{
    alt('A', 4),
    alt('B', 6),
    alt('C', 8),
    alt('D', 106),
    alt('E', 12),
    alt('F', 110),
    alt('G', 11),
    alt('H', 888),
    alt('I', 13),
    alt('K', 200),
    alt('L', 107),
    alt('M', 108),
    alt('N', 1),
    alt('O', 2),
    alt('Q', 889),
    alt('R', 9),
    alt('S', 3),
    alt('T', 109),
    alt('U', 102),
    alt('V', 7),
    alt('W', 101),
    alt('X', 5),
    alt('Y', 608),
    alt('Z', 466),
    ctrl('A', 883),
    ctrl('C', 178),
    ctrl('D', 467),
    ctrl('E', 886),
    ctrl('F', 112),
    ctrl('G', 403),
    ctrl('N', 177),
    ctrl('O', 881),
    ctrl('R', 882),
    ctrl('S', 405),
    ctrl('T', 179),
    ctrl('W', 884),
    ctrl('X', 180),
    ctrl('Y', 406),
    fn(Mod::Ctrl, 1, 401),
    fn(Mod::Ctrl, 2, 891),
    fn(Mod::Ctrl, 3, 892),
    fn(Mod::Ctrl, 4, 893),
    fn(Mod::Ctrl, 5, 894),
    fn(Mod::Ctrl, 6, 895),
    fn(Mod::Ctrl, 7, 897),
    fn(Mod::Ctrl, 8, 898),
    fn(Mod::Ctrl, 9, 899),
    fn(Mod::None, 1, 104),
    fn(Mod::None, 2, 501),
    fn(Mod::None, 3, 887),
    fn(Mod::None, 4, 105),
    fn(Mod::None, 10, 671),
    fn(Mod::Shift, 1, 776),
    fn(Mod::Shift, 2, 777),
    fn(Mod::Shift, 3, 781),
    fn(Mod::Shift, 4, 779),
    fn(Mod::Shift, 5, 780),
    fn(Mod::Shift, 6, 778),
    fn(Mod::Shift, 7, 782),
    fn(Mod::Shift, 8, 783),
    fn(Mod::Shift, 9, 784),
    fn(Mod::Shift, 10, 785),
    fn(Mod::Shift, 11, 902),
    fn(Mod::Shift, 12, 901),
};

// Mod::None gives an empty prefix, so a bare function key reads "F2".
const char* modifierText(Mod modifier) {
    switch (modifier) {
    case Mod::Alt:
        return "Alt+";
    case Mod::Ctrl:
        return "Ctrl+";
    case Mod::Shift:
        return "Shift+";
    case Mod::None:
        break;
    }
    return "";
}

} // namespace

// For example, fn(Mod::Shift, 11, ...) gives "Shift+" then "F11", and alt('N', ...) gives "Alt+N".
std::string Accelerator::keyText() const {
    std::string key = modifierText(modifier);
    if (letter != 0)
        key += letter;
    else
        key += "F" + std::to_string(functionKey);
    return key;
}

std::span<const Accelerator> accelerators() {
    return kAccelerators;
}

} // namespace azodiva
