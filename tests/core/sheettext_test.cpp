#include "core/sheettext.h"
#include "calculations/spline/splinesheet.h"
#include "calculations/key/keysheet.h"
#include "calculations/shaft/shaftsheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

// The window's first spline check, line by line: the order that the
// clipboard, the command-line tool and a PDF's text all follow.
TEST(SheetPlainText, SplineDefaultsLineByLine)
{
    const SplineInput in = examples::Spline();
    const std::string expected =
        "花键联接强度校核计算书\n"
        "计算选项\n"
        "花键的形式：  渐开线花键\n"
        "联接方式：  静联接\n"
        "使用和制造情况：  中等\n"
        "齿面热处理情况：  经热处理\n"
        "已知条件\n"
        "扭矩  T = 446.3 N·m\n"
        "齿数  z = 14\n"
        "模数  m = 1.5 mm\n"
        "工作长度  l = 30 mm\n"
        "载荷不均匀系数  ψ = 0.75\n"
        "计算过程\n"
        "平均直径  dm = z × m  = 14 × 1.5  = 21.000 mm\n"
        "工作高度  h = m  = 1.5  = 1.500 mm\n"
        "挤压应力  σp = 2000 × T / (z × ψ × h × l × dm)  = 2000 × 446.3 / (14 × 0.75 × 1.500 × 30 × 21.000)  = 89.957 MPa\n"
        "许用应力\n"
        "许用挤压应力  [σp] = 140 MPa  查表  联接方式：静联接  使用和制造情况：中等  齿面热处理情况：经热处理\n"
        "强度校核\n"
        "σp = 89.957 MPa ≤ [σp] = 140 MPa\n"
        "结论：  强度足够!\n"
        "设计裕度\n"
        "挤压应力利用率  64.256 %\n"
        "可传递的最大扭矩  694.575 N·m\n"
        "所需的最短工作长度  19.277 mm\n"
        "计算依据\n"
        "dm、h：渐开线花键，dm = z m 为分度圆直径；h = m 为压力角 30° 的渐开线花键的工作齿高。\n"
        "σp：按齿侧工作面上的平均挤压应力作条件性计算，σp = 2T / (ψ z h l dm)，各齿间载荷分布不均由 ψ 计入；2000 = 2 × 1000，1000 把 T 由 N·m 换算为 N·mm，长度以 mm 代入，应力得 MPa（N/mm²）。\n"
        "[σp]：Kestrova 内置表（花键联接的许用挤压应力），按静联接、中等、经热处理取值 140 MPa；表中未注明轴与轮毂的材料及齿面硬度，用于轮毂材料较弱（如铸铁、非铁金属）的联接时应另行确定。\n"
        "内置表的 [σp] 为花键连接的许用挤压应力、许用压强表中静联接、中等、经热处理的 100~140 MPa 的上限；按表查取可取范围内的其他值。\n"
        "设计裕度：利用率 η = σp / [σp] × 100 %；应力与扭矩成正比、与工作长度 l 成反比，故可传递的最大扭矩 Tmax = T × [σp] / σp，所需的最短工作长度 lmin = l × σp / [σp]。\n"
        "假设\n"
        "输入和各步标明的结果按单精度浮点数保存（约 7 位有效数字），其余中间量按双精度计算。\n"
        "扭矩由全部 z 个齿共同传递，齿间载荷分布的不均匀只由系数 ψ 计入。\n"
        "挤压应力沿工作长度 l 和工作高度 h 均匀分布，作用在平均直径 dm 处。\n"
        "渐开线花键的压力角为 30°，故工作高度 h 取模数 m。\n"
        "许用值表未注明材料及硬度条件；本计算假定花键轴与轮毂均为钢制，轮毂材料较弱时需另定 [σp]。\n";
    EXPECT_EQ(SheetPlainText(SplineSheet(in, RunSplineCheck(in))), expected);
}

// A section without items is left out with its heading; the caller's heading
// labels come right after the title, the warnings right after them.
TEST(SheetPlainText, EmptySectionsLeftOut)
{
    const ShaftInput in = examples::Shaft(ShaftMode::Estimate, ShaftBasis::TorsionOnly);
    Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    // A heading label without a value prints no bare "备注1：" line.
    sheet.Heading = {{"行", "3"}, {"备注1", ""}};
    const std::string expected =
        "轴径估算计算书\n"
        "行：  3\n"
        "警告\n"
        "估算轴径 D = 36.731 mm 按同一 [τ] 校核不满足：τ = 45.836 MPa > [τ] = 45 MPa（估算取 WT ≈ 0.2D³，校核取 πD³ / 16）；满足校核需 D ≥ 36.958 mm。\n"
        "计算选项\n"
        "计算项目：  轴径估算\n"
        "计算依据：  许用扭转应力[τ]\n"
        "已知条件\n"
        "扭矩  T = 446 N·m\n"
        "计算过程\n"
        "扭矩换算  T = 1000 × T(N·m)  = 1000 × 446  = 446000 N·mm\n"
        "估算轴径  D ≥ ³√(T / (0.2 × [τ]))  = ³√(446000 / (0.2 × 45))  = 36.731 mm\n"
        "许用应力\n"
        "许用扭转应力  [τ] = 45 MPa  用户输入\n"
        "强度校核\n"
        "按工作应力计算校核 D = 36.731 mm（WT = πD³ / 16）：τ = 45.836 MPa > [τ] = 45 MPa，强度不够!\n"
        "结论：  估算轴径 D ≥ 36.731 mm\n"
        "计算依据\n"
        "D：按扭转强度估算，τ = T / WT ≤ [τ]，实心圆轴的抗扭截面系数取 WT ≈ 0.2D³（πD³ / 16 ≈ 0.196D³ 的近似），得 D ≥ ³√(T / (0.2[τ]))。\n"
        "[τ]：用户输入，计算书不核对其来源。\n"
        "假设\n"
        "T、M 在公式中以 N·mm 代入（1 N·m = 1000 N·mm），直径以 mm 代入，应力得 MPa。\n"
        "程序内部按 T × 5 / [τ]（5 = 1 / 0.2）计算，与上列算式相同。\n"
        "轴为圆截面；未计入键槽、过渡圆角等应力集中和轴上其他载荷。\n"
        "输入和各步标明的结果按单精度浮点数保存（约 7 位有效数字），其余中间量按双精度计算。\n";
    EXPECT_EQ(SheetPlainText(sheet), expected);
}

// A forbidden table combination is the first thing the sheet says, after its
// title; the note on the margins closes it.
TEST(SheetPlainText, WarningFirstNotesLast)
{
    SplineInput in = examples::Spline();
    in.SplineConnIndex = 12;
    in.SplineHeatIndex = 1;
    const std::string text = SheetPlainText(SplineSheet(in, RunSplineCheck(in)));
    EXPECT_EQ(text.find("\n设计裕度\n"), std::string::npos);
    const std::string first = "花键联接强度校核计算书\n警告\n有载荷动联接、中等、未经热处理时表中许用挤压应力 [σp] = 0 MPa，不允许采用这种组合。\n";
    EXPECT_EQ(text.substr(0, first.size()), first);
    const std::string last = "备注\n[σp] 不大于 0，不计算设计裕度。\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// The cells of each line are what a renderer writes; joined they are the plain text.
TEST(SheetLines, CellsMakeThePlainText)
{
    const KeyInput in = examples::Key();
    const Sheet sheet = KeySheet(in, RunKeyCheck(in));
    std::string joined;
    for (const SheetLine& line : SheetLines(sheet)) {
        for (std::size_t i = 0; i < line.Cells.size(); ++i)
            joined += (i ? "  " : "") + line.Cells[i];
        joined += '\n';
    }
    EXPECT_EQ(joined, SheetPlainText(sheet));
    const std::vector<SheetLine> lines = SheetLines(sheet);
    EXPECT_EQ(lines.front().Kind, SheetLineKind::Title);
    EXPECT_EQ(lines.back().Kind, SheetLineKind::Assumption);
    for (const SheetLine& line : lines) {
        for (const std::string& cell : line.Cells)
            EXPECT_FALSE(cell.empty()) << "no empty cell, no bare label";
    }
}

}  // namespace
}  // namespace kestrova

namespace kestrova {
namespace {

// A value written otherwise than typed carries the typed text in its caption,
// so the table's value column holds numbers only.
TEST(SheetLines, TypedTextBesideTheValue)
{
    KeyInput in = examples::Key();
    in.UserAllowables = true;
    in.UserAllowCrush = 150;
    in.UserAllowShear = 100;
    const Sheet sheet = KeySheet(in, RunKeyCheck(in), {{"Torque", "2.02e2"}, {"UserAllowCrush", "0150"}});
    const std::string text = SheetPlainText(sheet);
    EXPECT_NE(text.find("\n扭矩（输入为 2.02e2）  T = 202 N·m\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n许用挤压应力（输入为 0150）  [σp] = 150 MPa  用户输入\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n警告\n扭矩 T 输入为“2.02e2”，按其数值 202 计算。\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace kestrova
