/*
 * Saves an object's published properties to a text file as property lines and loads them back.
 * Saving writes a "File Type = " line with the class name, then every property except Name and,
 * unless saveAllProperties is set, a fixed set of position and display properties. Loading reads
 * every line with no section while block is held in an UpdateBlockScope. Each path runs inside
 * RaisePrefixed with a prefix for saving or loading.
 */
#include "controls/plot/core/PropertyFiles.h"

#include "controls/plot/core/ErrorPrefix.h"
#include "controls/plot/core/PropertyLines.h"
#include "platform/forms/Object.h"
#include "platform/forms/Strings.h"
#include "platform/text/Exception.h"

namespace korvan::plot {

void SavePropertiesToFile(TObject& instance, const std::string& fileName, bool saveAllProperties) {
    korvan::plot::RaisePrefixed("Error Saving Properties - ", [&] {
        TStringList skip;
        skip.Add("Name");
        if (!saveAllProperties)
            for (const char* name : {"Left", "Top", "Width", "Height", "Align", "Cursor", "ShowHint", "Tag",
                                     "Visible", "Enabled", "Hint", "HelpContext"})
                skip.Add(name);
        TStringList lines;
        lines.Add("File Type = " + instance.ClassName());
        // Defaults are written too (skipDefaults false), so a load restores every value whatever
        // the instance held before.
        WritePropertyLines(&instance, "", lines, false, &skip);
        lines.SaveToFile(fileName);
    });
}

void LoadPropertiesFromFile(TObject& instance, const std::string& fileName, IUpdateBlock& block) {
    korvan::plot::RaisePrefixed("Error Loading Properties - ", [&] {
        TStringList lines;
        lines.LoadFromFile(fileName);
        UpdateBlockScope update(block);
        ReadPropertyLines(&instance, "", lines);
    });
}

} // namespace korvan::plot
