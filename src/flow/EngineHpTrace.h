#pragma once
// The "hp" trace events of the two engine blocks: what the player reads off
// the gauges, for headless runs and tests.
//
// The engine block calls TraceEngineHp every time it sets its hit points (at
// creation and on every hit or heal), with its side, the new value and its
// starting value. A call that repeats the side's last reported pair writes
// nothing, so callers need not test for a change themselves. The controller
// forgets the last pairs when it builds a level, so every level's engines
// report their starting hit points.
void TraceEngineHp(bool enemy, int hp, int max);
void ResetEngineHpTrace();
