# Writes the hint tables of HINTS_DIR into OUTPUT as a C++ source, so that the game carries them in its program.
file(GLOB tables ${HINTS_DIR}/Track_*_Car_*.txt)
list(SORT tables)
set(entries "")
foreach(table IN LISTS tables)
    get_filename_component(name ${table} NAME)
    file(READ ${table} text)
    string(APPEND entries "    {\"hints/${name}\"sv, R\"table(${text})table\"sv},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by the build from assets/hints; edits are lost.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include \"race/ai/hard_coded_ai_data_files.h\"

namespace Brimvale::HardCodedAIDataFiles {
namespace {

using namespace std::string_view_literals;

constexpr std::pair<std::string_view, std::string_view> kTables[] = {
    {\"\"sv, \"\"sv},
${entries}};

}  // namespace

std::string_view Embedded(std::string_view fileName) {
    const auto* found = std::find_if(std::begin(kTables), std::end(kTables),
                                     [&](const auto& table) { return table.first == fileName; });
    return found != std::end(kTables) ? found->second : std::string_view();
}

}  // namespace Brimvale::HardCodedAIDataFiles
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
