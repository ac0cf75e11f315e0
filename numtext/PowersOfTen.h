/*
 * Supplies 10^k as a normalised 128-bit significand with a binary exponent, and the wide products
 * needed to scale a 64-bit number by it. PowerOfTen splits k into 56h + l with l in 0..55, takes
 * 10^(56h) from a rounded table and 10^l from an exact one, and multiplies the two with
 * Multiply128. ScaleByPowerOfTen in the number reader first checks that k is in range, then feeds
 * the result to Multiply64x128. Both tables are compile-time constants, so nothing has to be set
 * up first and no state changes between calls.
 */
#pragma once

#include <cstdint>

namespace zandrix::detail {

using UInt128 = unsigned __int128;

// A power of ten as a 128-bit significand in [2^127, 2^128) and a binary exponent:
// 10^k ~ significand x 2^exponent, relative error below 2^-126.
struct Power128 {
  // Taken as a whole number, not as a fraction: 10^0 is 2^127 x 2^-127. The top bit is always set,
  // and the products below rely on that to need at most one shift to normalise.
  UInt128 significand;
  int exponent;
};

// 10^(56h) for h = -89..89, rounded to nearest. Generated with exact rational arithmetic
// (Python fractions): significand = round(10^(56h) / 2^exponent).
inline constexpr struct {
  // The significand is kept as two halves because the language has no 128-bit integer literals;
  // PowerOfTen joins them again.
  std::uint64_t high;
  std::uint64_t low;
  // Equals floor(56h x log2(10)) - 127, so 10^56, a little above 2^186, has 186 - 127 = 59.
  // Neighbouring entries therefore differ by 186, or by 187 where the significand would pass 2^128
  // and starts again near 2^127, as from 10^-4032 to 10^-3976. This is a quick check after
  // regenerating the table.
  int exponent;
} kCoarsePowers[] = {
    {0xb6536903bf8f2bdau, 0x2b55c9e70e00c558u, -16684},  // 10^-4984
    {0xb9e5428330737362u, 0xbddb2dfde3f8a6e3u, -16498},  // 10^-4928
    {0xbd89006346a9a34du, 0x88227fdfc13ab53eu, -16312},  // 10^-4872
    {0xc13efc51ade7df64u, 0xe05fe4207ca3d508u, -16126},  // 10^-4816
    {0xc50791bd8dd72edbu, 0x3c55f3f947fef0e9u, -15940},  // 10^-4760
    {0xc8e31de056f89c19u, 0x0915564d8ab057eeu, -15754},  // 10^-4704
    {0xccd1ffc6bba63e21u, 0x801e38463183fc89u, -15568},  // 10^-4648
    {0xd0d49859d60d40a3u, 0xcfadf6b2aa7c4f44u, -15382},  // 10^-4592
    {0xd4eb4a687c0253e8u, 0x9e601e707a2c3488u, -15196},  // 10^-4536
    {0xd9167ab0c1965798u, 0xa8edffdccfe4db4cu, -15010},  // 10^-4480
    {0xdd568fe9ab559344u, 0xb17cd86e7fcece75u, -14824},  // 10^-4424
    {0xe1abf2cd11206610u, 0x1151250681d59706u, -14638},  // 10^-4368
    {0xe6170e21b2910457u, 0x025a8e1e5dbb41d6u, -14452},  // 10^-4312
    {0xea984ec57de69f13u, 0x66e849253e5da0c2u, -14266},  // 10^-4256
    {0xef3023b80a732d93u, 0xf5a7800f23ef67b8u, -14080},  // 10^-4200
    {0xf3defe25478e074au, 0x0e85fc7f4edbd3cbu, -13894},  // 10^-4144
    {0xf8a551706112897cu, 0x4268a54f70bd28c5u, -13708},  // 10^-4088
    {0xfd83933eda772c0bu, 0x5052e9289f0f2333u, -13522},  // 10^-4032
    {0x813d1dc1f0c754d6u, 0x01b02378a405b421u, -13335},  // 10^-3976
    {0x83c4e245ed051dc1u, 0xb782db1fc6aba49bu, -13149},  // 10^-3920
    {0x86595584116caf3cu, 0x4250be2eeba87d15u, -12963},  // 10^-3864
    {0x88fab70d8b44952au, 0x3f1f93f1943ca9b6u, -12777},  // 10^-3808
    {0x8ba947b223e5783eu, 0x2c87f18b39478aa3u, -12591},  // 10^-3752
    {0x8e6549867da7d11au, 0x4054f5360249ebd1u, -12405},  // 10^-3696
    {0x912effea7015b2c5u, 0xc1187fa0c18adbbeu, -12219},  // 10^-3640
    {0x9406af8f83fd6265u, 0x4b4de34e0ebc3e06u, -12033},  // 10^-3584
    {0x96ec9e7f9004839bu, 0xac73f0226eff5ea1u, -11847},  // 10^-3528
    {0x99e11423765ec1d0u, 0x2184706ea46a4c38u, -11661},  // 10^-3472
    {0x9ce4594a044e0f1bu, 0xddadb80577b906beu, -11475},  // 10^-3416
    {0x9ff6b82ef415d222u, 0x60dbd8aa443b560fu, -11289},  // 10^-3360
    {0xa3187c82120dace6u, 0x7401c6f091f87727u, -11103},  // 10^-3304
    {0xa649f36e8583e81au, 0x4d5b32f713d7f477u, -10917},  // 10^-3248
    {0xa98b6ba23e2300c7u, 0xb4b39dd9ddb8d317u, -10731},  // 10^-3192
    {0xacdd3555869159d1u, 0xec41c1793d69d0d1u, -10545},  // 10^-3136
    {0xb03fa252bd05a815u, 0x3ca5a7540d9d56c9u, -10359},  // 10^-3080
    {0xb3b305fe328e571fu, 0x92e1bc1fbb33f18du, -10173},  // 10^-3024
    {0xb737b55e31cdde04u, 0xa908fd4a88728b6bu, -9987},   // 10^-2968
    {0xbace07232df1c802u, 0x7c4c65d15c614c56u, -9801},   // 10^-2912
    {0xbe7653b01aae13e5u, 0xef84cc99cb4c5d18u, -9615},   // 10^-2856
    {0xc230f522ee0a7fc2u, 0xcfc147ade4843a24u, -9429},   // 10^-2800
    {0xc5fe475d4cd35cffu, 0x4668677d5f46c29cu, -9243},   // 10^-2744
    {0xc9dea80d6283a34cu, 0x474b3cb1fe1d6a80u, -9057},   // 10^-2688
    {0xcdd276b6e582284fu, 0xd6ea3b733029ef0cu, -8871},   // 10^-2632
    {0xd1da14bc489025eau, 0x3736730a9e47fef9u, -8685},   // 10^-2576
    {0xd5f5e5681a4b9285u, 0x3d24e68dc1027247u, -8499},   // 10^-2520
    {0xda264df693ac3e30u, 0x742ab8f3864562c9u, -8313},   // 10^-2464
    {0xde6bb59f56672cdau, 0x8c119f3680212414u, -8127},   // 10^-2408
    {0xe2c6859f5c284230u, 0x43190b523f872b9du, -7941},   // 10^-2352
    {0xe7372943179706fcu, 0x2a0969bf88679396u, -7755},   // 10^-2296
    {0xebbe0df0c8201ac5u, 0x131565be33dda91au, -7569},   // 10^-2240
    {0xf05ba3330181c750u, 0xccfb1cc2ef1f44dfu, -7383},   // 10^-2184
    {0xf5105ac3681f2716u, 0x5f8385b3a882ff4cu, -7197},   // 10^-2128
    {0xf9dca895a3226409u, 0x166c15f456786c27u, -7011},   // 10^-2072
    {0xfec102e2857bc1f9u, 0x6c656c3b1f2c9d92u, -6825},   // 10^-2016
    {0x81def119b76837c8u, 0xfa70b9a2ca60b004u, -6638},   // 10^-1960
    {0x8469e0b6f2b8bd9bu, 0x6a22490e8e9ec98cu, -6452},   // 10^-1904
    {0x87018eefb53c6325u, 0x69138459b0fa72d4u, -6266},   // 10^-1848
    {0x89a63ba4c497b50eu, 0x6c83ad1260ff20f5u, -6080},   // 10^-1792
    {0x8c5827f711735b46u, 0xd82ef2860273de8eu, -5894},   // 10^-1736
    {0x8f17964dfc3961f2u, 0x416d7f9ab1e67580u, -5708},   // 10^-1680
    {0x91e4ca5db93dbfecu, 0x56700866b85d57ffu, -5522},   // 10^-1624
    {0x94c0092dd4ef9511u, 0x43cf71d5c4fd7868u, -5336},   // 10^-1568
    {0x97a9991fd8b3afc0u, 0x387898a6e22f821cu, -5150},   // 10^-1512
    {0x9aa1c1f6110c0dd0u, 0x8f8857e875e7774fu, -4964},   // 10^-1456
    {0x9da8ccda75b341b5u, 0xa5c58d5f91a476d8u, -4778},   // 10^-1400
    {0xa0bf0465b455e921u, 0x6e1f7f1642ebaac8u, -4592},   // 10^-1344
    {0xa3e4b4a65e97b76au, 0xfad2be1679765f27u, -4406},   // 10^-1288
    {0xa71a2b283c14fba6u, 0x800cfab80c4e2eb1u, -4220},   // 10^-1232
    {0xaa5fb6fbc115010bu, 0x850b0c5976b21028u, -4034},   // 10^-1176
    {0xadb5a8bdaaa53051u, 0x61363686961a41e5u, -3848},   // 10^-1120
    {0xb11c529ec0d87268u, 0xc6f075c4b81fc72du, -3662},   // 10^-1064
    {0xb494086bbfea00c3u, 0xb4e4be5b6455ef96u, -3476},   // 10^-1008
    {0xb81d1f9569068d8eu, 0x24d256c540a50309u, -3290},   // 10^-952
    {0xbbb7ef38bb827f2du, 0x6d4aa5b50bb5dc0du, -3104},   // 10^-896
    {0xbf64d0275747de70u, 0x925624c0d7d93317u, -2918},   // 10^-840
    {0xc3241cf0094a8e70u, 0x8e5a2e5116baf191u, -2732},   // 10^-784
    {0xc6f631e782d57096u, 0xb0560c246f90e9e8u, -2546},   // 10^-728
    {0xcadb6d313c8736fcu, 0x2ffff1289a804c5bu, -2360},   // 10^-672
    {0xced42ec885d9dbbeu, 0xa855e127113c887cu, -2174},   // 10^-616
    {0xd2e0d889c213fd60u, 0xe00bad8dfc0d8c8eu, -1988},   // 10^-560
    {0xd701ce3bd387bf47u, 0xc654d07271e6c3a0u, -1802},   // 10^-504
    {0xdb377599b6074244u, 0x84c663cee6b86e7cu, -1616},   // 10^-448
    {0xdf82365c497b5453u, 0xcb285ceb2fed040eu, -1430},   // 10^-392
    {0xe3e27a444d8d98b7u, 0xfd1b1b2308169b25u, -1244},   // 10^-336
    {0xe858ad248f5c22c9u, 0xd1b3400f8f9cff69u, -1058},   // 10^-280
    {0xece53cec4a314ebdu, 0xa4f8bf5635246428u, -872},    // 10^-224
    {0xf18899b1bc3f8ca1u, 0xdc44e6c3cb279ac2u, -686},    // 10^-168
    {0xf64335bcf065d37du, 0x4d4617b5ff4a16d6u, -500},    // 10^-112
    {0xfb158592be068d2eu, 0xeed6e2f0f0d56713u, -314},    // 10^-56
    {0x8000000000000000u, 0x0000000000000000u, -127},    // 10^0
    {0x82818f1281ed449fu, 0xbff8f10e7a8921a4u, 59},      // 10^56
    {0x850fadc09923329eu, 0x03e2cf6bc604ddb0u, 245},     // 10^112
    {0x87aa9aff79042286u, 0x90fb44d2f05d0843u, 431},     // 10^168
    {0x8a5296ffe33cc92fu, 0x82bd6b70d99aaa70u, 617},     // 10^224
    {0x8d07e33455637eb2u, 0xdb0b487b6423e1e8u, 803},     // 10^280
    {0x8fcac257558ee4e6u, 0x213a4f0aa5e8a7b2u, 989},     // 10^336
    {0x929b7871de7f22b9u, 0x1c306f5d1b0b5fdfu, 1175},    // 10^392
    {0x957a4ae1ebf7f3d3u, 0xa7ea9c8838ce9437u, 1361},    // 10^448
    {0x9867806127ece4f4u, 0xbf1d49cacccd5e68u, 1547},    // 10^504
    {0x9b63610bb9243e46u, 0x655494c5c95d77f2u, 1733},    // 10^560
    {0x9e6e366733f85561u, 0x02e008393fd60b56u, 1919},    // 10^616
    {0xa1884b69ade24964u, 0x55e04dba4b3bd4deu, 2105},    // 10^672
    {0xa4b1ec80f47c84adu, 0x44b222741eb1ebbfu, 2291},    // 10^728
    {0xa7eb6799e8aec999u, 0x1cf4a5c3bc09fa6fu, 2477},    // 10^784
    {0xab350c27feb90accu, 0x3c4a575151b294ddu, 2663},    // 10^840
    {0xae8f2b2ce3d5dbe9u, 0x870a8d87239d8f35u, 2849},    // 10^896
    {0xb1fa17404a30e5e8u, 0xdd929f09c3eff5adu, 3035},    // 10^952
    {0xb5762497dbf17a9eu, 0x1931b583a9431d7eu, 3221},    // 10^1008
    {0xb903a90f561d25e2u, 0xe30db03e0f8dd286u, 3407},    // 10^1064
    {0xbca2fc30cc19f090u, 0x9eb5cb19647508c5u, 3593},    // 10^1120
    {0xc054773d149bf26bu, 0x24bd4c00042ad125u, 3779},    // 10^1176
    {0xc418753460cdcca9u, 0x7ea30dbd7ea479e3u, 3965},    // 10^1232
    {0xc7ef52defe87b751u, 0x764f4cf916b4deceu, 4151},    // 10^1288
    {0xcbd96ed6466cf081u, 0xbeb7fbdc1cbe8b37u, 4337},    // 10^1344
    {0xcfd7298db6cb9672u, 0xdce472c619aa3f63u, 4523},    // 10^1400
    {0xd3e8e55c3c1f43d0u, 0xe47defc14a406e50u, 4709},    // 10^1456
    {0xd80f0685a81b2a81u, 0xb7157c60a24a056au, 4895},    // 10^1512
    {0xdc49f3445824e360u, 0xfb0b98f6bbc4f0ccu, 5081},    // 10^1568
    {0xe09a13d30c2dba62u, 0xc6c6c1764e047e15u, 5267},    // 10^1624
    {0xe4ffd276eedce658u, 0x87e8dcfc09dbc33bu, 5453},    // 10^1680
    {0xe97b9b89d001dab3u, 0xb1a3642a8da3cf50u, 5639},    // 10^1736
    {0xee0ddd84924ab88cu, 0x2d4070f33b21ab7cu, 5825},    // 10^1792
    {0xf2b70909cd3fd35cu, 0xa2bf0c63a814e04fu, 6011},    // 10^1848
    {0xf77790f0a48a45ceu, 0x08f13995cf9c2748u, 6197},    // 10^1904
    {0xfc4fea4fd590b40au, 0x7a37993eb21444fbu, 6383},    // 10^1960
    {0x80a046447e3d49f1u, 0xb7b1ada9cdeba84eu, 6570},    // 10^2016
    {0x8324f8aa08d7d411u, 0x0cc6866c5d69b2ccu, 6756},    // 10^2072
    {0x85b64a659077660eu, 0x7fe2b4308dcbf1a4u, 6942},    // 10^2128
    {0x88547abb1d8e5bd9u, 0x1d73ef3eaac3c964u, 7128},    // 10^2184
    {0x8affca2bd1f88549u, 0x1e34291b1ef566c7u, 7314},    // 10^2240
    {0x8db87a7c1e56d873u, 0x9e9383d73d486882u, 7500},    // 10^2296
    {0x907eceba168949b3u, 0x9cc5ee51962c011au, 7686},    // 10^2352
    {0x93530b43e5e2c129u, 0x413407cfeeac9744u, 7872},    // 10^2408
    {0x963575ce63b6332du, 0x7efa7d29c44e11b7u, 8058},    // 10^2464
    {0x9926556bc8defe43u, 0x5a848859645d1c70u, 8244},    // 10^2520
    {0x9c25f29286e9ddb6u, 0x51edea897b34601fu, 8430},    // 10^2576
    {0x9f3497244186fca4u, 0xb50008d92529e91fu, 8616},    // 10^2632
    {0xa2528e74eaf101fcu, 0xf09e780bcc8238d9u, 8802},    // 10^2688
    {0xa580255203f84b47u, 0x3a5828869701a166u, 8988},    // 10^2744
    {0xa8bdaa0a0064fa44u, 0x8b231a70eb5444ceu, 9174},    // 10^2800
    {0xac0b6c73d065f8ccu, 0xfa1bde1f473556a5u, 9360},    // 10^2856
    {0xaf69bdf68fc6a740u, 0x7730e00421da4d55u, 9546},    // 10^2912
    {0xb2d8f1915ba88ca5u, 0x7f959cb702329d14u, 9732},    // 10^2968
    {0xb6595be34f821493u, 0x40c3a071220f5568u, 9918},    // 10^3024
    {0xb9eb5333aa272e9bu, 0x11c48d02b8326bd4u, 10104},   // 10^3080
    {0xbd8f2f7a1ba47d6du, 0x566765461bd2f61cu, 10290},   // 10^3136
    {0xc1454a673cb9b1ceu, 0xb889018e4f6e9a52u, 10476},   // 10^3192
    {0xc50dff6d30c3aefcu, 0xf85333a94848659fu, 10662},   // 10^3248
    {0xc8e9abc872eb2bc1u, 0x1a1aeae7cf8a9d3eu, 10848},   // 10^3304
    {0xccd8ae88cf70ad84u, 0x12e29f09d906160au, 11034},   // 10^3360
    {0xd0db689a89f2f9b1u, 0xdf7601457ca20b36u, 11220},   // 10^3416
    {0xd4f23ccfb1916df5u, 0xcbdcd02f23cc7690u, 11406},   // 10^3472
    {0xd91d8fe9a3d019ccu, 0x44289dd21b589d7bu, 11592},   // 10^3528
    {0xdd5dc8a2bf27f3f7u, 0x95aa118ec1d08318u, 11778},   // 10^3584
    {0xe1b34fb846321d04u, 0x72c4d2cad73b0a7bu, 11964},   // 10^3640
    {0xe61e8ff47461cda9u, 0xe20a88f1134f906du, 12150},   // 10^3696
    {0xea9ff638c54554e1u, 0xc7c91d5c341ed39eu, 12336},   // 10^3752
    {0xef37f1886f4b6690u, 0xf659ede2159a45edu, 12522},   // 10^3808
    {0xf3e6f313130ef0efu, 0x78d946bab954b82fu, 12708},   // 10^3864
    {0xf8ad6e3fa030bd15u, 0xc9b1474d8f89c26au, 12894},   // 10^3920
    {0xfd8bd8b770cb469eu, 0x6b1d2745340e7b15u, 13080},   // 10^3976
    {0x81415538ce493bd5u, 0xf22e502fcdd4bca2u, 13267},   // 10^4032
    {0x83c92edf425b292du, 0x7c1735fc3b813c8du, 13453},   // 10^4088
    {0x865db7a9ccd2839eu, 0x0367500a8e9a1790u, 13639},   // 10^4144
    {0x88ff2f2bade74531u, 0xc9ac50475e25293au, 13825},   // 10^4200
    {0x8badd636cc48b341u, 0x0879b2e5f6ee8b1du, 14011},   // 10^4256
    {0x8e69eee1f23f2be5u, 0x2f33c652bd12fab8u, 14197},   // 10^4312
    {0x9133bc8f2a130fe5u, 0xad6a6308a8e8b557u, 14383},   // 10^4368
    {0x940b83f23a55842au, 0x9dbaa465efe141a1u, 14569},   // 10^4424
    {0x96f18b1742aad751u, 0x888c9ab2fc5b3437u, 14755},   // 10^4480
    {0x99e6196979b978f1u, 0xba00864671d10540u, 14941},   // 10^4536
    {0x9ce977ba0ce3a0bdu, 0x61d59d402aae4feau, 15127},   // 10^4592
    {0x9ffbf04722750449u, 0x803c1cd864033781u, 15313},   // 10^4648
    {0xa31dcec2fef14b30u, 0xa28a151725a55e11u, 15499},   // 10^4704
    {0xa64f605b4e3352cdu, 0x5b8452af2302fe14u, 15685},   // 10^4760
    {0xa990f3c09110c544u, 0x82b84cabc828bf94u, 15871},   // 10^4816
    {0xace2d92db0390b59u, 0x8d29dd5122e4278du, 16057},   // 10^4872
    {0xb045626fb50a35e7u, 0x58f8fde02c03a6c7u, 16243},   // 10^4928
    {0xb3b8e2eda91a232du, 0xd950102978dbd100u, 16429},   // 10^4984
};

// The largest step that keeps every fine power exact: 5^55 still fits in 128 bits, while 5^56
// needs 131. The coarse table is generated for this step, so the two can only change together.
inline constexpr int kCoarseStep = 56;
// Also the offset into kCoarsePowers: h = -89 is entry 0 and h = 0 is entry 89. These limits must
// match the first and last rows of the table.
inline constexpr int kCoarseMin = -89;
inline constexpr int kCoarseMax = 89;

// The range of k that PowerOfTen serves.
inline constexpr int kMinPowerOfTen = kCoarseMin * kCoarseStep;
// 89 x 56 + 55 = 5039, while the lower end is -4984. The range is lopsided because the fine part l
// is never negative and so only adds to the coarse power.
inline constexpr int kMaxPowerOfTen = kCoarseMax * kCoarseStep + kCoarseStep - 1;

// 10^l = 5^l x 2^l for l = 0..55: 5^55 < 2^128, so these are exact.
struct FinePowerTable {
  // Indexed by l. The factor 2^l goes into the exponent alone, so only 5^l has to fit in the
  // significand.
  Power128 power[kCoarseStep];
  constexpr FinePowerTable() : power() {
    UInt128 five = 1;
    for (int l = 0; l < kCoarseStep; ++l) {
      // Counts the significant bits of 5^l, from 1 for l = 0 to 128 for l = 55. The shift below is
      // therefore between 127 and 0 and never reaches the full width of the type, which would be
      // undefined.
      int bits = 0;
      for (UInt128 t = five; t != 0; t >>= 1) ++bits;
      // Moves the top bit of 5^l to bit 127 and takes the shift back out of the exponent. For l =
      // 1, five is 5 with 3 bits, so the entry is 5 x 2^125 with exponent 1 - 125 = -124, and 5 x
      // 2^125 x 2^-124 = 10.
      power[l] = {five << (128 - bits), l - (128 - bits)};
      // After the last round this passes 2^128 and wraps, which is well defined for an unsigned
      // type; that value is not stored.
      five *= 5;
    }
  }
};
inline constexpr FinePowerTable kFinePowers{};

// The upper 128 bits of a 128 x 128-bit product, and the lower half for normalising.
inline void Multiply128(UInt128 a, UInt128 b, UInt128& high, UInt128& low) {
  // Long multiplication with 64-bit halves as digits: p00 has weight 1, p01 and p10 have weight
  // 2^64, and p11 has weight 2^128. Each partial product fits in 128 bits, so no bit of the
  // 256-bit result is lost.
  const auto a0 = static_cast<std::uint64_t>(a);
  const auto a1 = static_cast<std::uint64_t>(a >> 64);
  const auto b0 = static_cast<std::uint64_t>(b);
  const auto b1 = static_cast<std::uint64_t>(b >> 64);
  const UInt128 p00 = static_cast<UInt128>(a0) * b0;
  const UInt128 p01 = static_cast<UInt128>(a0) * b1;
  const UInt128 p10 = static_cast<UInt128>(a1) * b0;
  const UInt128 p11 = static_cast<UInt128>(a1) * b1;
  // Adds up everything that falls in bits 64 to 127 of the product. The three terms are each below
  // 2^64, so the sum cannot overflow, and its upper half is the carry into the high part, at most
  // 2.
  const UInt128 middle =
      (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  // The carry from the middle column has to be added here, since the shift that forms the low half
  // drops it. The sum cannot overflow because the whole product is below 2^256.
  high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  low = (middle << 64) | static_cast<std::uint64_t>(p00);
}

// 10^k for kMinPowerOfTen <= k <= kMaxPowerOfTen. The coarse factor is off by at most
// half a unit in 2^128 and the truncated product by less than one, so the result is
// within 2^-126 of 10^k relative.
inline Power128 PowerOfTen(int k) {
  // k must already be in range: it is not checked here, and it becomes a table index below. Taking
  // 0..55 out first also means that these powers carry no rounding error at all.
  if (k >= 0 && k < kCoarseStep)
    return kFinePowers.power[k];  // the common case of formatting: exact, no product
  // Division rounding down, where the plain operator would round towards zero and leave a negative
  // l for negative k. For k = -1, h = -(56 / 56) = -1 and l = 55, so 10^-1 is made from 10^-56 x
  // 10^55; k = -56 gives h = -1 and l = 0.
  const int h = k >= 0 ? k / kCoarseStep : -((-k + kCoarseStep - 1) / kCoarseStep);
  const int l = k - h * kCoarseStep;
  const Power128& fine = kFinePowers.power[l];
  const auto& coarseEntry = kCoarsePowers[h - kCoarseMin];
  if (h == 0)
    return fine;
  const UInt128 coarse = (static_cast<UInt128>(coarseEntry.high) << 64) | coarseEntry.low;
  // The table entry is the answer as it stands. Multiplying by 10^0, which is 2^127 x 2^-127,
  // would only give the same significand and exponent again.
  if (l == 0)
    return {coarse, coarseEntry.exponent};
  UInt128 high = 0;
  UInt128 low = 0;
  Multiply128(coarse, fine.significand, high, low);
  // Both factors are at least 2^127, so the product is at least 2^254 and its top bit is bit 255
  // or bit 254. Here it is bit 255, and dropping the low half adds 128 to the exponent. For k = -1
  // that gives -314 + 55 + 128 = -131, with a significand near 0.8 x 2^128.
  if ((high >> 127) != 0)
    return {high, coarseEntry.exponent + fine.exponent + 128};
  // The top bit is bit 254, so one shift normalises the result. The bit brought in from the low
  // half keeps the truncation below one unit of the shifted significand. For k = 57 the factors
  // are about 0.51 and 0.625 of 2^128, their product about 0.32, and the exponent becomes 59 - 124
  // + 127 = 62.
  return {(high << 1) | (low >> 127), coarseEntry.exponent + fine.exponent + 127};
}

// A 64 x 128-bit product as three 64-bit words, most significant first.
struct Product192 {
  // Holds bits 128 to 191. When both factors have their top bit set, as the number reader arranges
  // by shifting its head, this word is at least 2^62, so one left shift at most brings the leading
  // bit to the top.
  std::uint64_t high;
  std::uint64_t middle;
  std::uint64_t low;
};

// Exact, unlike PowerOfTen's truncated product: all 192 bits are returned, so the reader can look
// at the bits below the 64 it keeps and judge whether rounding them is certain.
inline Product192 Multiply64x128(std::uint64_t a, UInt128 b) {
  const UInt128 lower = static_cast<UInt128>(a) * static_cast<std::uint64_t>(b);
  const UInt128 upper = static_cast<UInt128>(a) * static_cast<std::uint64_t>(b >> 64);
  // The upper half of the lower product and the lower half of the upper product share the weight
  // 2^64. Their sum is formed in 128 bits because it can pass 2^64; the carry, 0 or 1, goes into
  // the high word.
  const UInt128 middle = (lower >> 64) + static_cast<std::uint64_t>(upper);
  return {static_cast<std::uint64_t>((upper >> 64) + (middle >> 64)),
          static_cast<std::uint64_t>(middle), static_cast<std::uint64_t>(lower)};
}

}  // namespace zandrix::detail
