#include "Form1.h"

namespace {

// The strip's icons are one whole cycle apart, so its jump back looks like one more step.
constexpr int Step = 4;
constexpr int StepsInCycle = 16;
constexpr int LowestTop = 16;
constexpr int HighestTop = LowestTop - (StepsInCycle - 1) * Step;

} // namespace

void Form1::ShowStepAnimation()
{
    TimerEND->stop();
    if (!Timer->isActive()) // a restart would make the strip stumble
        Timer->start();
    ICOie->show();
    ICOouvert->show();
}

void Form1::ShowEndAnimation()
{
    TimerEND->start();
    Timer->stop();
    ICOie->hide();
    ICOouvert->hide();
}

void Form1::moveStrip()
{
    ICOie->move(ICOie->x(), ICOie->y() == LowestTop ? HighestTop : ICOie->y() + Step);
}

void Form1::waveFlag()
{
    PIC->setPicture(ImageEND[++EndTick % 2]->picture());
}
