#pragma once
// Random sequences of commands through the scripted platform, as a designer uses them, with the
// railway checked after every command:
// - the endpoint table equals the table a fresh parse of the lines builds;
// - every reference in columns 68-72 of an endpoint line is 0 or names an endpoint line above it
//   (a set-aside DelEP line keeps its reference as it stood: nothing reads it again), every
//   reference in columns 98-102 is 0 or names a Macro line (active or inactive);
// - the drawn open ends are those a fresh redraw draws (the next click takes the end drawn there);
// - an editor closed with OK and nothing typed changed no byte;
// - the lines saved and read back are the same lines and give the same table;
// - taking back a switch tower, a village or an airport macro takes its one line alone.
//
// The choices come from a `ChoiceSource`: a seeded generator for the test command, the fuzzer's bytes
// for the fuzz target. Dialogs the driver does not script are answered by pressing one of their
// enabled buttons, chosen by the same source, so the choosers return names from their own tables.
// Nothing here depends on a test framework; a broken rule is returned as text.

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "document/rail_line_buffer.h"

namespace quenda {

struct Program;
class ScriptedPlatform;

namespace command_sequence {

class ChoiceSource {
public:
    // A seeded sequence of choices.
    explicit ChoiceSource(std::uint32_t seed);
    // The bytes choose; when they run out every choice is 0 and `exhausted` turns true.
    explicit ChoiceSource(std::span<const std::uint8_t> bytes);

    // A number from 0 to n - 1 (0 when n < 2).
    int pick(int n);
    bool exhausted() const { return fromBytes_ && next_ >= bytes_.size(); }

private:
    bool fromBytes_ = false;
    std::mt19937 generator_;
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

class CommandSequence {
public:
    // A fresh program on its own scripted platform, started as main() starts it in the current
    // directory, which must hold the rail catalogues; then a new railway, 3-D or flat.
    explicit CommandSequence(ChoiceSource& choices);
    ~CommandSequence();
    CommandSequence(const CommandSequence&) = delete;
    CommandSequence& operator=(const CommandSequence&) = delete;

    // One command and the checks after it. False when a rule was broken (see faults()).
    bool step();
    // Runs `commands` steps, stopping at the first broken rule or when the choices run out.
    bool run(int commands);

    const std::vector<std::string>& faults() const { return faults_; }
    // The commands run so far, one line each, for a report.
    const std::vector<std::string>& log() const { return log_; }
    std::string report() const;

    Program& program();
    ScriptedPlatform& platform();

private:
    struct State;
    std::unique_ptr<State> s_;
    std::vector<std::string> faults_;
    std::vector<std::string> log_;

    void newRailway();
    void command();
    void check(const std::string& what);
    void fault(const std::string& what) { faults_.push_back(what); }
};

// The catalogue files the program reads at start-up, written into the current directory from the
// source tree at `sourceDir`; false when they could not be copied.
bool writeCatalogues(const std::string& sourceDir);

}  // namespace command_sequence
}  // namespace quenda
