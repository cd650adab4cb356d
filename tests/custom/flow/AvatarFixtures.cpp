// The avatar tests' fixtures (the shipped catalogue and a 2025 avatar manager with a small body), built into
// this label as well.
#include "tests/avatar/avatarmodel/LookFixture.cpp"
#include "tests/avatar/manager/ManagerFixture.cpp"
