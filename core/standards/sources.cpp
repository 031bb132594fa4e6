#include "sources.h"

namespace kestrova::standards {

SourceInfo DescribeSource(Source source) noexcept
{
    switch (source) {
    case Source::CadhomeKeyway:
        return {"平键 键槽的剖面尺寸 (GB/T 1095 transcription)", "https://m.cadhome.net/news/jxbz/12131.html"};
    case Source::Din6885Scan:
        return {"DIN 6885-1:1968 Paßfedern, Nuten, hohe Form (scan)", "https://de.scribd.com/document/684917914/DIN6885"};
    case Source::EngineeringHardware:
        return {"DIN 6885 Parallel Keys", "https://engineeringhardware.com/guide/standard/din-6885-parallel-keys/"};
    case Source::SiemensMd31:
        return {"Siemens MD 31.1 (2016) p. 7/3, parallel keys to DIN 6885-1",
                "https://globalindustrialsupplies.eu/siemens_catalogues/gear_units/siemens_flender_gear_units_259.html"};
    case Source::BergerDin6885:
        return {"Berger Standard Parts Catalogue p. 2078, DIN 6885 keyway details",
                "https://berger-tools.co.uk/pdfs/flipping_book/Standard_Parts_Catalogue/2079"};
    case Source::TaperKeywayGb1563:
        return {"楔键和键槽的截面尺寸及公差 (GB/T 1563)", "http://m.51w7.com/news/20211207/7983.html"};
    case Source::ShaftexDin6885:
        return {"Shaftex: classes for DIN 6885 keys (Form A, Form B)", "public repository, Python"};
    case Source::GbKeyLengthList:
        return {"GB/T 1096 平键长度系列 KEY_LENGTHS", "public repository, Python"};
    case Source::ChavetaLengthList:
        return {"LARGOS_CHAVETA, largos normalizados de chaveta", "public repository, TypeScript"};
    case Source::SplineHobTable:
        return {"矩形花键 GB/T 1144-2001 with GB/T 10952-2005 hob table, SPLINE_SPECS", "public repository, Rust"};
    case Source::Iso14SplineList:
        return {"ISO 14 straight-sided splines, SPLINES", "public repository, TypeScript"};
    case Source::BroachSizeList:
        return {"broach sizes of the straight-sided spline series", "public repository, Python"};
    case Source::SplineResolverTests:
        return {"GB/T 1144-2001 spline look-up tests", "public repository, Python"};
    case Source::MechanismR40:
        return {"PriorityNumberListR40", "public repository, C++"};
    case Source::SnapSeriesR40:
        return {"Series.R40", "public repository, Python"};
    case Source::RenardTablesR40:
        return {"static const double r40[]", "public repository, C"};
    case Source::KeyCourseware360:
        return {"机械设计课件: 键联接和花键联接", "https://www.360docs.net/doc/284025136.html"};
    case Source::KeyCoursewareCucdc:
        return {"平键联接的强度计算 (courseware)", "http://read.cucdc.com/cw/37532/52704.html"};
    case Source::ChavetaTorque:
        return {"parChaveta: l_ef = l - b (forma A), l (forma B)", "public repository, TypeScript"};
    case Source::MotorKeyData:
        return {"key-data.js: GB/T 1096-2003 KEY_DIMENSIONS, KEY_TYPES, KEY_LENGTH_SERIES", "public repository, JavaScript"};
    case Source::EngineersEdgeKeys:
        return {"Parallel Key and Taper Keys Dimensions (ISO/DIN 6885-1 lengths)",
                "https://engineersedge.com/hardware/parallel_key_and_taper_keys_dimensions_15236.htm"};
    case Source::StpektasKeys:
        return {"Standard Key and Keyway Dimensions, L (Min), L (Max)", "https://www.stpektas.com/en/kama-ölçüleri"};
    case Source::KeyjointDin6885:
        return {"keyjoint_core.py: DIN 6885-1 lengths, forms A, B, AB, load_bearing_length", "public repository, Python"};
    case Source::PacificCertIso4156:
        return {"ISO 4156: ISO 4156-1:2005 summary, module increments by pressure angle",
                "https://pacificcert.com/iso-4156/"};
    case Source::InvoluteDrawingModule:
        return {"GB/T 3478.1-2008 表 2 模数系列 GB_MODULES; 分度圆 d = mz", "public repository, Rust"};
    case Source::InvoluteCheckTool:
        return {"渐开线花键连接强度校核 (GB/T 3478.1-2008): 模数 m options; d = m·z", "public repository, JavaScript"};
    case Source::KeyAllowablesTable:
        return {"普通平键 许用挤压应力[σp] 静连接 钢/铸铁, 许用压强[p] 动连接 钢, with its note",
                "http://rqyongchun.com/97ptjksk.html"};
    case Source::KeyCheckWorkbook:
        return {"键的强度计算: 查表 6-2, 钢材料在轻微冲击下的许用挤压应力为 100~120 MPa",
                "https://taowenge.com/d-34258048.html"};
    case Source::DesignSolverKeys:
        return {"十、键的选择及强度校核: 表6-2 [σ_p] = 100MPa ~ 120MPa (键、轴、轮毂都是钢)", "public repository, Python"};
    case Source::GearboxKeyCheck:
        return {"输出轴平键: 许用挤压应力取钢制轮毂静联接 120～150 MPa 的中值", "public repository, Python"};
    case Source::ConnDesignPressure:
        return {"ConnDesignData.AllowPressure: 许用压强 (动连接), 钢 50, 40, 30", "public repository, C#"};
    case Source::InventorSplinePressure:
        return {"Autodesk Inventor help: Pression admissible pour les cannelures à flancs en développante (p a, MPa)",
                "https://help.autodesk.com/cloudhelp/2026/FRA/Inventor-Help/files/GUID-8AAB0A6A-8372-4023-A667-B0DBBAE8B1A5.htm"};
    case Source::ShaftEngineMaterials:
        return {"轴的强度计算引擎（按濮良贵《机械设计》）: MATERIALS, 轴常用材料的许用扭转切应力 [τT] 与系数 A0",
                "public repository, JavaScript"};
    case Source::FormulaCatalogShafts:
        return {"按扭转强度估算轴径: 常用 45 钢 A0 = 103～126，40Cr 等合金钢 97～112", "public repository, C#"};
    case Source::ConnSharedKeys:
        return {"ConnShared: 平键动连接 [p] P_DYN; 花键许用应力表 RECT_P_*", "public repository, Java"};
    }
    return {"", ""};
}

}  // namespace kestrova::standards
