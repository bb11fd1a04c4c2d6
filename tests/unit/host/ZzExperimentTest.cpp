/*
 * Times four window steps with GetTickCount and prints each result: show and paint, repaint after
 * invalidating a small rectangle, message pumping and destruction. It asserts nothing itself, so
 * the numbers need reading by eye.
 */
#include "ContainerFixture.h"
#include <cstdio>
namespace Sarnic::Test {
namespace {
using Exp = ContainerFixture;
TEST_F(Exp, Paint)
{
    DWORD t0 = GetTickCount();
    ShowAndPaint();
    printf("showpaint %lu ms drawn=%zu\n", GetTickCount()-t0, root->drawn.size());
    t0 = GetTickCount();
    root->Invalidate(SNRect(1,1,5,5));
    UpdateWindow(hwnd);
    printf("update2 %lu ms drawn=%zu\n", GetTickCount()-t0, root->drawn.size());
    t0 = GetTickCount();
    PumpMessages();
    printf("pump %lu ms\n", GetTickCount()-t0);
    t0 = GetTickCount();
    DestroyWindow(hwnd);
    printf("destroy %lu ms\n", GetTickCount()-t0);
}
}
}
