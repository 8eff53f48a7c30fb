#pragma once
// Every learning area registers its windows and menu commands here; the program
// (and every test that starts it) calls this once, before start-up.
namespace ludora {

class Program;

void RegisterAreas(Program& program);

} // namespace ludora
