#pragma once

// The state line of tilvora-cli: the game state and the window model as one JSON object.

#include "engine/controller.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tilvora::cli {

// Every key of the state line, in the order the protocol lists them.
nlohmann::ordered_json stateJson(const Controller& controller);

// stateJson on one line.
std::string stateLine(const Controller& controller);

// A floating value as a JSON number: integral values as integers (112, not 112.0).
nlohmann::ordered_json number(double value);

}  // namespace tilvora::cli
