// The how-to-play tutorial: a guided game in which "NEXT >" makes each move happen.

#include "engine/controller.h"

namespace tilvora {

void Controller::StartTutorial() {}
void Controller::NextStep() {}
void Controller::DemoTick() {}
void Controller::StopTutorial() {}
void Controller::EndTutorial() {}
void Controller::MouseMv() {}
void Controller::MoveMouse(float, float, const PointerAim&) {}

}  // namespace tilvora
