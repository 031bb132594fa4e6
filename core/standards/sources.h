#pragma once

// The public texts the standard tables of this folder were compared with.
// Every table row names the sources it was read from; docs/standards.md
// gives the same list with what each source showed and where they differ.

namespace kestrova::standards {

enum class Source {
    // Flat keys and keyways
    CadhomeKeyway,        // GB/T 1095 transcription, m.cadhome.net
    Din6885Scan,          // DIN 6885-1:1968 scan, de.scribd.com
    EngineeringHardware,  // DIN 6885 guide, engineeringhardware.com
    SiemensMd31,          // Siemens MD 31.1 (2016) p. 7/3, DIN 6885-1
    BergerDin6885,        // Berger standard parts catalogue, DIN 6885 extract
    TaperKeywayGb1563,    // GB/T 1563 taper keyway table, m.51w7.com (same shaft depths)
    ShaftexDin6885,       // public repository: DIN 6885 Form A / Form B key classes (Python)
    GbKeyLengthList,      // public repository: "GB/T 1096 平键长度系列" (Python)
    ChavetaLengthList,    // public repository: "Largos normalizados de chaveta" (TypeScript)
    // Rectangular splines
    SplineHobTable,       // public repository: GB/T 1144-2001 sizes with GB/T 10952-2005 hobs (Rust)
    Iso14SplineList,      // public repository: "ISO 14 straight-sided splines" (TypeScript)
    BroachSizeList,       // public repository: broach sizes of the same series (Python)
    SplineResolverTests,  // public repository: GB/T 1144-2001 look-up tests (Python)
    // Preferred numbers
    MechanismR40,         // public repository: PriorityNumberListR40 (C++)
    SnapSeriesR40,        // public repository: Series.R40 (Python)
    RenardTablesR40,      // public repository: static r40[] (C)
    // Working length and height of a flat key
    KeyCourseware360,     // 机械设计课件 键联接和花键联接, www.360docs.net
    KeyCoursewareCucdc,   // 平键强度计算 courseware, read.cucdc.com
    ChavetaTorque,        // public repository: parChaveta, l_ef by key form (TypeScript)
    // Flat key lengths above 16 x 10 and the one-round-end key
    MotorKeyData,         // public repository: GB/T 1096-2003 key table with L ranges and forms (JavaScript)
    EngineersEdgeKeys,    // engineersedge.com: parallel and taper key dimensions, ISO/DIN 6885-1 lengths
    StpektasKeys,         // stpektas.com: key and keyway dimension table with L (min), L (max)
    KeyjointDin6885,      // public repository: DIN 6885-1 lengths, forms A, B, AB with bearing lengths (Python)
    // Involute spline modules
    PacificCertIso4156,   // ISO 4156-1:2005 summary with its module increments, pacificcert.com
    InvoluteDrawingModule,  // public repository: GB/T 3478.1-2008 表 2 GB_MODULES, d = mz (Rust)
    InvoluteCheckTool,    // public repository: 渐开线花键连接强度校核 module options, d = m·z (JavaScript)
    // Allowable stresses of key joints, 机械设计 表 6-2
    KeyAllowablesTable,   // 普通平键 [σp] / [p] table with its note, rqyongchun.com
    KeyCheckWorkbook,     // 键的强度计算 (course design): 表 6-2, steel, light shock, taowenge.com
    DesignSolverKeys,     // public repository: 键的选择及强度校核, 表 6-2 steel 100 ~ 120 MPa (Python)
    GearboxKeyCheck,      // public repository: output key, steel hub static joint 120 ~ 150 MPa (Python)
    ConnDesignPressure,   // public repository: AllowPressure, sliding joint [p] by load (C#)
    ConnSharedKeys,       // public repository: P_DYN [p] and the spline RECT_P_* tables (Java)
    InventorSplinePressure,  // Autodesk Inventor help: Pression admissible pour les cannelures à flancs en développante
    // [τT] and A0 of shaft materials, 机械设计 表 15-3
    ShaftEngineMaterials,  // public repository: shaft strength engine after 濮良贵《机械设计》, MATERIALS (JavaScript)
    FormulaCatalogShafts,  // public repository: formula catalogue, 按扭转强度估算轴径, A0 of 45 and 40Cr (C#)
};

struct SourceInfo {
    const char* Title;
    const char* Address;
};

SourceInfo DescribeSource(Source source) noexcept;

}  // namespace kestrova::standards
