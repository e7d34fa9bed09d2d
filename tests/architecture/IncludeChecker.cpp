/*
 * Checks each source file's includes against the layer table. Check finds the file's layer as the
 * longest table folder holding it. ScanIncludes then lists its #include lines, and PlaceOf
 * resolves each one to a table folder or an outside place such as std, posix, a Qt module or a
 * named library. Allows tests that place against the layer's mayInclude entries, and a last test
 * keeps Qt out of the public platform/forms headers. The result is a list of messages, empty when
 * every include passes.
 */
#include "tests/architecture/IncludeChecker.h"

#include "tests/architecture/LayerRules.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace korvan::architecture {
namespace {

// "a" holds "a" and every place under it ("a/b").
bool Holds(std::string_view outer, std::string_view place) {
    // The character after the prefix must be '/': Holds("ui", "ui/main") is true, Holds("ui",
    // "uis") is false.
    return place == outer ||
           (place.size() > outer.size() && place.starts_with(outer) && place[outer.size()] == '/');
}

const LayerRule* RuleOf(std::string_view layer) {
    for (const LayerRule& rule : kLayerRules) {
        if (rule.folder == layer)
            return &rule;
    }
    return nullptr;
}

bool Allows(const LayerRule& rule, std::string_view place) {
    std::istringstream entries{std::string(rule.mayInclude)};
    std::string entry;
    // Entries are split on whitespace, and each allows the places under it, so "Qt" allows
    // "Qt/Core" and also "Qt/unknown".
    while (entries >> entry) {
        if (entry == "*" || Holds(entry, place))
            return true;
    }
    return false;
}

bool MayIncludeQt(std::string_view file) {
    // Files outside platform/forms, and its .cpp files, may include Qt; its headers may do so only
    // if they are listed.
    if (!file.starts_with("platform/forms/") || !file.ends_with(".h"))
        return true;
    return std::find(std::begin(kFormsHeadersWithQt), std::end(kFormsHeadersWithQt), file) !=
           std::end(kFormsHeadersWithQt);
}

} // namespace

std::vector<Include> ScanIncludes(std::string_view text) {
    // Only lines that begin with optional blanks and '#' match, so an include behind // is
    // skipped; group 1 is the opening delimiter and group 2 the path. Lines are numbered from 1.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::istringstream lines{std::string(text)};
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (std::regex_search(line, match, kInclude))
            includes.push_back({number, match[1] == "<", match[2]});
    }
    return includes;
}

IncludeChecker::IncludeChecker(std::filesystem::path qtHeaders) : qtHeaders_(std::move(qtHeaders)) {}

std::string IncludeChecker::LayerOf(std::string_view file) const {
    std::string_view best;
    for (const LayerRule& rule : kLayerRules) {
        // The longest holding folder wins: tests/support/gui/A.h is held by both tests/support and
        // tests/support/gui and gets the latter. A file with no holder gets an empty string.
        if (Holds(rule.folder, file) && rule.folder.size() > best.size())
            best = rule.folder;
    }
    return std::string(best);
}

std::string IncludeChecker::QtPlaceOf(std::string_view header) const {
    if (const auto slash = header.find('/'); slash != std::string_view::npos)
        return "Qt/" + std::string(header.substr(2, slash - 2)); // <QtGui/QPainter>
    std::error_code error;
    // A bare name such as QWidget is looked for as a file in each module folder. With the
    // error_code overload, a missing folder iterates nothing and ends in "Qt/unknown".
    for (const auto& module : std::filesystem::directory_iterator(qtHeaders_, error)) {
        if (std::filesystem::exists(module.path() / header))
            return "Qt/" + module.path().filename().string().substr(2);
    }
    return "Qt/unknown";
}

std::string IncludeChecker::PlaceOf(std::string_view file, const Include& include) const {
    const std::string_view header = include.path;
    if (!include.angled) {
        // Our includes name the path from the source root; anything else is
        // taken from the including file's folder.
        if (std::string layer = LayerOf(header); !layer.empty())
            return layer;
        const auto path = (std::filesystem::path(file).parent_path() / header).lexically_normal();
        return LayerOf(path.generic_string());
    }
    // Named libraries are tested before the 'Q' prefix. Anything left is std when it has no dot
    // (<vector>) and posix otherwise (<unistd.h>).
    if (header.starts_with("gtest/") || header.starts_with("gmock/"))
        return "gtest";
    if (header == "libudev.h")
        return "libudev";
    if (header == "zlib.h")
        return "zlib";
    if (header == "jpeglib.h" || header == "jerror.h")
        return "jpeg";
    if (header == "png.h")
        return "png";
    if (header.starts_with("xcb/"))
        return "xcb";
    if (header.starts_with('Q'))
        return QtPlaceOf(header);
    return header.find('.') == std::string_view::npos ? "std" : "posix";
}

std::vector<std::string> IncludeChecker::Check(std::string_view file, std::string_view text) const {
    std::vector<std::string> findings;
    const std::string layer = LayerOf(file);
    const LayerRule* rule = RuleOf(layer);
    // A file outside every table folder gets this one message, and its includes are not looked at.
    if (!rule) {
        findings.push_back(std::string(file) + ": belongs to no folder of the layer table");
        return findings;
    }
    for (const Include& include : ScanIncludes(text)) {
        const std::string place = PlaceOf(file, include);
        const std::string where = std::string(file) + ":" + std::to_string(include.line) + ": includes " +
                                  (include.angled ? "<" + include.path + ">" : "\"" + include.path + "\"");
        // Each include gives at most one message, tested in this order: unresolved, not allowed
        // for the layer, then Qt in a public forms header.
        if (place.empty())
            findings.push_back(where + ", which belongs to no folder of the layer table");
        else if (!Allows(*rule, place))
            findings.push_back(where + " (" + place + "), which " + layer + " may not include");
        else if (place.starts_with("Qt") && !MayIncludeQt(file))
            findings.push_back(where + ": the public headers of platform/forms include no Qt header");
    }
    return findings;
}

} // namespace korvan::architecture
