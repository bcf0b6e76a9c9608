// How long a settings file of many members takes to be refused. The time should grow with the file, not faster: four
// times the members should take about four times as long at most.

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "engine/system/error.h"
#include "engine/system/settings.h"
#include "engine/system/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// That many members named by their number, all in one object: the document's or, under `inside`, a member's.
std::string MembersText(int members, std::string_view inside) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format(R"({}"{:x}":"")", i ? "," : "", i);
    text += "}";
    return inside.empty() ? text : fmt::format(R"({{"{}":{}}})", inside, text);
}

/// The best of three refusals, or nothing when the file is not refused for the fault expected.
std::optional<Seconds> MeasureRefusal(const std::filesystem::path& file, const std::string& fault) {
    Seconds best = std::chrono::hours(1);
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        try {
            engine::Settings::Load(file);
            return std::nullopt;
        } catch (const engine::ContentError& error) {
            if (std::string_view(error.what()) != file.string() + ": " + fault) return std::nullopt;
        }
        best = std::min<Seconds>(best, Clock::now() - start);
    }
    return best;
}

}  // namespace

int main() {
    const engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.json";
    int faults = 0;
    for (const auto& [inside, fault] : {std::pair{"", "0: unknown member"}, {"caFile", "caFile: expected a text"}}) {
        std::optional<Seconds> fewest;
        for (const int members : {25'000, 50'000, 100'000}) {
            std::ofstream(file, std::ios::trunc) << MembersText(members, inside);
            const std::optional<Seconds> taken = MeasureRefusal(file, fault);
            if (!taken) {
                fmt::print(stderr, "{} members{}: not refused for \"{}\"\n", members, inside, fault);
                ++faults;
                continue;
            }
            if (!fewest) fewest = taken;
            fmt::print("{:>7} members{:<10} {:7.1f} KB   refused in {:8.4f} s   {:5.1f} times the time of 25,000\n",
                       members, *inside ? fmt::format(" in {}", inside) : "",
                       static_cast<double>(std::filesystem::file_size(file)) / 1e3, taken->count(),
                       taken->count() / fewest->count());
        }
    }
    return faults == 0 ? 0 : 1;
}
