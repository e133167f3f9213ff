/*
 * Checks that the sounds, item effects and pictures which the game asks for can be found through
 * the asset roots that are set. The clip database is loaded as its own type; the rest is read as
 * raw JSON, where an absent member falls back to an empty default and so ends up as a reported
 * problem. The three public checks share nothing but the problem list they append to, so they can
 * run in any order. Nothing here catches exceptions, so a throw ends the rest of its topic.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/names.h"
#include "items/item_name.h"
#include "race_view/audio/audio_clip_database.h"
#include "vexel_tool/checks/asset_check_parts.h"

namespace Brimvale::Tool::Checks {
namespace {

namespace Assets = Engine::Assets;
using Engine::Json;
using Item::ItemName;

constexpr const char* kClips = "audio/clips";
constexpr const char* kAudioSystem = "audio/system";
constexpr const char* kVisualConfiguration = "race/visual_configuration";
constexpr const char* kMusic[] = {"MainMenu", "RaceOne"};
// Only these need a hit sound besides the use sound that each item needs.
constexpr ItemName kItemsThatHit[] = {ItemName::Missile, ItemName::Flail};
/// Every item but those whose effect the race draws by itself.
constexpr ItemName kItemsWithEffects[] = {ItemName::Nos,      ItemName::Magnet,       ItemName::BeachBall,
                                          ItemName::Confetti, ItemName::Flail,        ItemName::Boost,
                                          ItemName::Ghost,    ItemName::Protect,      ItemName::Impact,
                                          ItemName::BackFlip, ItemName::ToggleWheelie};

std::string FileOf(std::string_view name) {
    return std::string(name) + ".json";
}

// Returns a Json of its own, so the result outlives the node it was read from.
Json Raw(std::string_view name) {
    const Engine::DataNode file = Assets::ReadData(name);
    return file.Raw();
}

// Null or any other non-string counts as absent, so callers can pass `Json()` as the default for a
// missing member.
bool Exists(const Json& name) {
    return name.is_string() && Assets::FindFile(name.get<std::string>()).has_value();
}

/// The entry of a list whose "Name" (or "name") is `name`.
const Json* Named(const Json& list, std::string_view name) {
    // The result points into `list`, so callers keep the list in a local for as long as they use
    // the entry.
    if (!list.is_array()) return nullptr;
    for (const Json& entry : list) {
        // "Name" wins when an entry has both keys, and the first match in the list is returned.
        if (entry.is_object() && entry.value("Name", entry.value("name", "")) == name) return &entry;
    }
    return nullptr;
}

void CheckClipDatabase(AssetProblems& problems) {
    const auto clips = Assets::Load<Audio::AudioClipDatabase>(kClips);
    // Reports and carries on, so one run lists each silent sound.
    const auto require = [&](bool present, const std::string& field) {
        if (!present) problems.Add(FileOf(kClips), field, "has no clip, so the game would stay silent there");
    };
    for (const auto name : Audio::kCarUniversalSounds) {
        require(clips->GetUniversalSound(name).Clip != nullptr,
                "universalSounds." + std::string(Engine::EnumName(name)));
    }
    for (const auto name : Audio::kGlobalUniversalSounds) {
        require(clips->GetUniversalSound(name).Clip != nullptr,
                "universalSounds." + std::string(Engine::EnumName(name)));
    }
    for (const auto name : Audio::kUISounds) {
        require(clips->GetUISound(name).Clip != nullptr, "uiSounds." + std::string(Engine::EnumName(name)));
    }
    for (const std::string_view item : Item::kItemNames) {
        // The position in the list becomes the enum value, so kItemNames must keep the order of
        // ItemName: the third name is looked up as value 2.
        const auto name = static_cast<ItemName>(std::ranges::find(Item::kItemNames, item) - Item::kItemNames.begin());
        require(clips->GetItemSound(name).ItemUseSound.Clip != nullptr, "itemSounds." + std::string(item) + ".use");
    }
    for (const ItemName name : kItemsThatHit) {
        require(clips->GetItemSound(name).ItemHitSound.Clip != nullptr,
                "itemSounds." + std::string(Item::ToString(name)) + ".hit");
    }
}

// Follows a chain: the track's entry gives an AudioClipGameObj, the child of that name gives
// "/with/clip", and that must be a file. A break at any link gives the same single problem for
// that piece of music.
void CheckMusic(AssetProblems& problems) {
    const Json system = Raw(kAudioSystem);
    const Json tracks = system.value("/MusicPlayer/tracks"_json_pointer, Json::array());
    const Json children = system.value("children", Json::array());
    for (const char* music : kMusic) {
        const Json* track = Named(tracks, music);
        const Json* player = track ? Named(children, track->value("AudioClipGameObj", "")) : nullptr;
        if (!player || !Exists(player->value("/with/clip"_json_pointer, Json()))) {
            problems.Add(FileOf(kAudioSystem), std::string("MusicPlayer.tracks.") + music, "plays no clip");
        }
    }
}

void CheckEngineSounds(AssetProblems& problems) {
    for (const std::string& car : Assets::List("CarConfigs")) {
        // Copied into a local because `engine` points into it.
        const Json sounds = Raw(car).value("carAudio", Json::array());
        const Json* engine = Named(sounds, "Engine");
        if (!engine || !Exists(engine->value("clip", Json()))) {
            problems.Add(FileOf(car), "carAudio.Engine", "has no clip, so the car drives silently");
        }
    }
}

// An absent section becomes an empty object, so callers can still ask it for lists and then report
// each item as missing.
Json VisualConfiguration() {
    return Raw(kVisualConfiguration).value("VisualConfiguration", Json::object());
}

/// A track's own record: the object that holds its TrackID.
void FindTrackRecords(const Json& node, std::vector<const Json*>& found) {
    if (node.is_object()) {
        // The search goes on below a record too, so nested records are found as well. The pointers
        // are good only while the root document lives.
        if (node.contains("TrackID")) found.push_back(&node);
        for (const auto& [key, child] : node.items()) FindTrackRecords(child, found);
    } else if (node.is_array()) {
        for (const Json& child : node) FindTrackRecords(child, found);
    }
}

void CheckTrackPictures(AssetProblems& problems) {
    for (const std::string& track : Assets::List("Tracks")) {
        const Json file = Raw(track);
        std::vector<const Json*> records;
        FindTrackRecords(file, records);
        for (const Json* record : records) {
            // The field carries no index, so two faulty records in one file give identical lines,
            // which CheckAssets reduces to one.
            if (!Exists(record->value("TrackImage", Json()))) {
                problems.Add(FileOf(track), "TrackImage", "names no picture");
            }
        }
    }
}

}  // namespace

// CheckAssets guards these three as one step, so a clip database that fails to load also skips
// music and engines.
void CheckSounds(AssetProblems& problems) {
    CheckClipDatabase(problems);
    CheckMusic(problems);
    CheckEngineSounds(problems);
}

void CheckItemEffects(AssetProblems& problems) {
    const Json effects = VisualConfiguration().value("itemEffects", Json::array());
    for (const ItemName name : kItemsWithEffects) {
        const std::string item(Item::ToString(name));
        const Json* entry = Named(effects, item);
        if (!entry) {
            // Only the presence of the entry is tested, not what its effect refers to. For Ghost
            // the override must be there as well, whatever its value.
            problems.Add(FileOf(kVisualConfiguration), "itemEffects." + item, "is missing, so the item shows nothing");
        } else if (name == ItemName::Ghost && !entry->contains("/Effect/LocalPlayerMaterialOverride"_json_pointer)) {
            problems.Add(FileOf(kVisualConfiguration), "itemEffects.Ghost.Effect.LocalPlayerMaterialOverride",
                         "is missing, so a ghost looks solid");
        }
    }
}

// Cars name their picture in "sprite", tracks in "TrackImage" and items in "Icon"; each must be a
// string that leads to a file.
void CheckPictures(AssetProblems& problems) {
    for (const std::string& car : Assets::List("CarConfigs")) {
        if (!Exists(Raw(car).value("sprite", Json()))) problems.Add(FileOf(car), "sprite", "names no picture");
    }
    CheckTrackPictures(problems);
    const Json visuals = VisualConfiguration().value("itemVisuals", Json::array());
    // Goes through all item names, unlike the effects check, which leaves out items that the race
    // draws by itself.
    for (const std::string_view item : Item::kItemNames) {
        const Json* entry = Named(visuals, item);
        if (!entry || !Exists(entry->value("Icon", Json()))) {
            problems.Add(FileOf(kVisualConfiguration), "itemVisuals." + std::string(item) + ".Icon",
                         "names no picture");
        }
    }
}

}  // namespace Brimvale::Tool::Checks
