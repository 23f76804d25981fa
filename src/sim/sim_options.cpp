/*
 * Parses the simulator's arguments left to right into Options. Each flag that takes a value
 * consumes the next word through the value helper, which throws when none is left, and a repeated
 * flag overwrites the earlier value. Number and date checks are done by ParseInteger and
 * ParseDate. Every error is a runtime_error, which the caller prints together with the usage text.
 */
#include "sim/sim_options.h"

#include <charconv>
#include <stdexcept>

#include "sim/sim_values.h"

namespace velmora::sim {

std::string Usage() {
    return "usage: velmora-sim (--new CHAIN DIFFICULTY NAME | --load FILE) [--save FILE] [--start DD.MM.YYYY]\n"
           "                   [--seed N] [--script FILE]\n"
           "                   [--days N] [--data DIR] [--user DIR] [--log] [--timing] [--auto-order max|smart]\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    bool founded = false;
    // Advances i past the consumed word, so the loop continues after the value.
    auto value = [&](std::size_t& i, const std::string& flag) -> const std::string& {
        if (i + 1 >= args.size()) throw std::runtime_error(flag + " needs a value");
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--new") {
            // Needs three more words after --new, so index i+3 must exist.
            if (i + 3 >= args.size()) throw std::runtime_error("--new needs CHAIN DIFFICULTY NAME");
            options.chain = static_cast<int>(ParseInteger(args[i + 1], "CHAIN", 1, 3));
            options.difficulty = static_cast<int>(ParseInteger(args[i + 2], "DIFFICULTY", 1, 3));
            options.hotelName = args[i + 3];
            i += 3;
            // --new and --load both count as a start. When both are given, both sets of fields are
            // filled, and the caller loads when load is non-empty.
            founded = true;
        } else if (arg == "--load") {
            options.load = value(i, arg);
            founded = true;
        } else if (arg == "--save") {
            options.save = value(i, arg);
        } else if (arg == "--start") {
            options.start = ParseDate(value(i, arg));
        } else if (arg == "--seed") {
            // Accepted from 0 to INT64_MAX, so the cast to uint64_t keeps the value.
            options.seed = static_cast<uint64_t>(ParseInteger(value(i, arg), "seed", 0, INT64_MAX));
        } else if (arg == "--script") {
            options.script = value(i, arg);
        } else if (arg == "--days") {
            // 0 to 100000 days; 0 runs no game days after the script.
            options.days = static_cast<int>(ParseInteger(value(i, arg), "days", 0, 100000));
        } else if (arg == "--data") {
            options.dataDir = value(i, arg);
        } else if (arg == "--user") {
            options.userDir = value(i, arg);
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--auto-order") {
            const std::string& how = value(i, arg);
            if (how == "max")
                options.autoOrder = AutoOrder::kMax;
            else if (how == "smart")
                options.autoOrder = AutoOrder::kSmart;
            else
                throw std::runtime_error("--auto-order takes max or smart, not " + how);
        } else if (arg == "--timing") {
            options.timing = true;
        } else {
            throw std::runtime_error("unknown argument: " + arg);
        }
    }
    // Checked after the loop, so the order of the arguments does not matter.
    if (!founded) throw std::runtime_error("--new CHAIN DIFFICULTY NAME or --load FILE is required");
    return options;
}

} // namespace velmora::sim
