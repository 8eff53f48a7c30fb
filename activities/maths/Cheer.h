#pragma once
// The drill windows' answers to a verdict: a random praise, consolation or
// "think again" from the shared effect sounds.
namespace ludora {

class Program;

void PlayPraise(Program& program);      // right_0 .. right_5
void PlayConsolation(Program& program); // wrong_0 .. wrong_4
void PlayThinkAgain(Program& program);  // think0 .. think6

} // namespace ludora
