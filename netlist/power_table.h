// Written by netlist/power_table.py; change that script, not this file.
//
// POWER_TABLE: 10^q as a truncated 128-bit mantissa, for q from POWER_TABLE_FIRST
// to POWER_TABLE_LAST: 10^q = (high * 2^64 + low + d) * 2^(floor(q * log2(10)) - 127),
// 0 <= d < 1.
// DECADE_TABLE: for the binade [2^b, 2^(b+1)), b from DECADE_TABLE_FIRST, the least
// mantissa M in [2^63, 2^64) with M * 2^(b-63) >= 10^(floor(b * log10(2)) + 1),
// or 2^64 - 1 when no power of ten lies in the binade.
// DECADE_TABLE is worth its 16 KiB: without it 15% of values would need a second 128-bit product.
#pragma once

#include <cstdint>

// Subtract this from q to get the index: 10^-302 is entry 0, 10^0 is entry 302 and 10^3 is entry
// 305. A q below the limit gives a negative index, so a caller has to keep q in range before the
// lookup; the array does no check of its own.
inline constexpr int POWER_TABLE_FIRST = -302;
// Inclusive, so the table has 330 + 302 + 1 = 633 entries, which is the size written in its
// declaration: the limits and that size must change together. The last powers, from 10^309 on, are
// beyond the largest finite double (about 1.8e308) and can be held here only because the mantissa
// and the exponent are kept apart.
inline constexpr int POWER_TABLE_LAST = 330;

// A 128-bit unsigned integer in two halves, for use where the language has no such type. It is a
// plain aggregate filled by position, so the order of the two fields is the order of the numbers
// in each table row; swapping the fields would still compile and would spoil every entry. The
// binary exponent is not stored, since it follows from q alone.
struct Power128 {
    // Bits 127 to 64. The top bit is set in every entry, because the exponent is chosen so that
    // the mantissa lies in [2^127, 2^128); a product with a 64-bit factor that also has its top
    // bit set therefore has its leading bit in one of just two places. For q from 0 to 27 this
    // half alone is the exact power, as 5^27 still fits in 63 bits.
    std::uint64_t high;
    // Bits 63 to 0. For a 64-bit factor m the full product is m * high * 2^64 + m * low, and the
    // second part is below 2^128. It can thus raise the upper 64 bits of m * high by one at most,
    // which is why a first product with `high` alone often settles the leading digits, and why
    // `low` is needed when that product lies close to a boundary.
    std::uint64_t low;
};

// Example: 10^3 has floor(3 * log2(10)) = 9, so its scale is 2^(9 - 127) = 2^-118; the mantissa
// 0xfa followed by zeros is 250 * 2^120, and 250 * 2^2 = 1000. For 10^-1 the floor is of -3.32 and
// gives -4, not -3: 0xcccc... is about 0.8 * 2^128, and times 2^-131 that is 0.1. Rounding towards
// zero instead would double the result. Entries for q from 0 to 55 are exact, since 5^55 fits in
// 128 bits; the others are cut off, so they are slightly low and never high.
inline constexpr Power128 POWER_TABLE[633] = {
    {0xdb71e91432b1a24a, 0xc9e82cd9f69d6150}, {0x892731ac9faf056e, 0xbe311c083a225cd2},  // 1e-302, 1e-301
    {0xab70fe17c79ac6ca, 0x6dbd630a48aaf406}, {0xd64d3d9db981787d, 0x092cbbccdad5b108},  // 1e-300, 1e-299
    {0x85f0468293f0eb4e, 0x25bbf56008c58ea5}, {0xa76c582338ed2621, 0xaf2af2b80af6f24e},  // 1e-298, 1e-297
    {0xd1476e2c07286faa, 0x1af5af660db4aee1}, {0x82cca4db847945ca, 0x50d98d9fc890ed4d},  // 1e-296, 1e-295
    {0xa37fce126597973c, 0xe50ff107bab528a0}, {0xcc5fc196fefd7d0c, 0x1e53ed49a96272c8},  // 1e-294, 1e-293
    {0xff77b1fcbebcdc4f, 0x25e8e89c13bb0f7a}, {0x9faacf3df73609b1, 0x77b191618c54e9ac},  // 1e-292, 1e-291
    {0xc795830d75038c1d, 0xd59df5b9ef6a2417}, {0xf97ae3d0d2446f25, 0x4b0573286b44ad1d},  // 1e-290, 1e-289
    {0x9becce62836ac577, 0x4ee367f9430aec32}, {0xc2e801fb244576d5, 0x229c41f793cda73f},  // 1e-288, 1e-287
    {0xf3a20279ed56d48a, 0x6b43527578c1110f}, {0x9845418c345644d6, 0x830a13896b78aaa9},  // 1e-286, 1e-285
    {0xbe5691ef416bd60c, 0x23cc986bc656d553}, {0xedec366b11c6cb8f, 0x2cbfbe86b7ec8aa8},  // 1e-284, 1e-283
    {0x94b3a202eb1c3f39, 0x7bf7d71432f3d6a9}, {0xb9e08a83a5e34f07, 0xdaf5ccd93fb0cc53},  // 1e-282, 1e-281
    {0xe858ad248f5c22c9, 0xd1b3400f8f9cff68}, {0x91376c36d99995be, 0x23100809b9c21fa1},  // 1e-280, 1e-279
    {0xb58547448ffffb2d, 0xabd40a0c2832a78a}, {0xe2e69915b3fff9f9, 0x16c90c8f323f516c},  // 1e-278, 1e-277
    {0x8dd01fad907ffc3b, 0xae3da7d97f6792e3}, {0xb1442798f49ffb4a, 0x99cd11cfdf41779c},  // 1e-276, 1e-275
    {0xdd95317f31c7fa1d, 0x40405643d711d583}, {0x8a7d3eef7f1cfc52, 0x482835ea666b2572},  // 1e-274, 1e-273
    {0xad1c8eab5ee43b66, 0xda3243650005eecf}, {0xd863b256369d4a40, 0x90bed43e40076a82},  // 1e-272, 1e-271
    {0x873e4f75e2224e68, 0x5a7744a6e804a291}, {0xa90de3535aaae202, 0x711515d0a205cb36},  // 1e-270, 1e-269
    {0xd3515c2831559a83, 0x0d5a5b44ca873e03}, {0x8412d9991ed58091, 0xe858790afe9486c2},  // 1e-268, 1e-267
    {0xa5178fff668ae0b6, 0x626e974dbe39a872}, {0xce5d73ff402d98e3, 0xfb0a3d212dc8128f},  // 1e-266, 1e-265
    {0x80fa687f881c7f8e, 0x7ce66634bc9d0b99}, {0xa139029f6a239f72, 0x1c1fffc1ebc44e80},  // 1e-264, 1e-263
    {0xc987434744ac874e, 0xa327ffb266b56220}, {0xfbe9141915d7a922, 0x4bf1ff9f0062baa8},  // 1e-262, 1e-261
    {0x9d71ac8fada6c9b5, 0x6f773fc3603db4a9}, {0xc4ce17b399107c22, 0xcb550fb4384d21d3},  // 1e-260, 1e-259
    {0xf6019da07f549b2b, 0x7e2a53a146606a48}, {0x99c102844f94e0fb, 0x2eda7444cbfc426d},  // 1e-258, 1e-257
    {0xc0314325637a1939, 0xfa911155fefb5308}, {0xf03d93eebc589f88, 0x793555ab7eba27ca},  // 1e-256, 1e-255
    {0x96267c7535b763b5, 0x4bc1558b2f3458de}, {0xbbb01b9283253ca2, 0x9eb1aaedfb016f16},  // 1e-254, 1e-253
    {0xea9c227723ee8bcb, 0x465e15a979c1cadc}, {0x92a1958a7675175f, 0x0bfacd89ec191ec9},  // 1e-252, 1e-251
    {0xb749faed14125d36, 0xcef980ec671f667b}, {0xe51c79a85916f484, 0x82b7e12780e7401a},  // 1e-250, 1e-249
    {0x8f31cc0937ae58d2, 0xd1b2ecb8b0908810}, {0xb2fe3f0b8599ef07, 0x861fa7e6dcb4aa15},  // 1e-248, 1e-247
    {0xdfbdcece67006ac9, 0x67a791e093e1d49a}, {0x8bd6a141006042bd, 0xe0c8bb2c5c6d24e0},  // 1e-246, 1e-245
    {0xaecc49914078536d, 0x58fae9f773886e18}, {0xda7f5bf590966848, 0xaf39a475506a899e},  // 1e-244, 1e-243
    {0x888f99797a5e012d, 0x6d8406c952429603}, {0xaab37fd7d8f58178, 0xc8e5087ba6d33b83},  // 1e-242, 1e-241
    {0xd5605fcdcf32e1d6, 0xfb1e4a9a90880a64}, {0x855c3be0a17fcd26, 0x5cf2eea09a55067f},  // 1e-240, 1e-239
    {0xa6b34ad8c9dfc06f, 0xf42faa48c0ea481e}, {0xd0601d8efc57b08b, 0xf13b94daf124da26},  // 1e-238, 1e-237
    {0x823c12795db6ce57, 0x76c53d08d6b70858}, {0xa2cb1717b52481ed, 0x54768c4b0c64ca6e},  // 1e-236, 1e-235
    {0xcb7ddcdda26da268, 0xa9942f5dcf7dfd09}, {0xfe5d54150b090b02, 0xd3f93b35435d7c4c},  // 1e-234, 1e-233
    {0x9efa548d26e5a6e1, 0xc47bc5014a1a6daf}, {0xc6b8e9b0709f109a, 0x359ab6419ca1091b},  // 1e-232, 1e-231
    {0xf867241c8cc6d4c0, 0xc30163d203c94b62}, {0x9b407691d7fc44f8, 0x79e0de63425dcf1d},  // 1e-230, 1e-229
    {0xc21094364dfb5636, 0x985915fc12f542e4}, {0xf294b943e17a2bc4, 0x3e6f5b7b17b2939d},  // 1e-228, 1e-227
    {0x979cf3ca6cec5b5a, 0xa705992ceecf9c42}, {0xbd8430bd08277231, 0x50c6ff782a838353},  // 1e-226, 1e-225
    {0xece53cec4a314ebd, 0xa4f8bf5635246428}, {0x940f4613ae5ed136, 0x871b7795e136be99},  // 1e-224, 1e-223
    {0xb913179899f68584, 0x28e2557b59846e3f}, {0xe757dd7ec07426e5, 0x331aeada2fe589cf},  // 1e-222, 1e-221
    {0x9096ea6f3848984f, 0x3ff0d2c85def7621}, {0xb4bca50b065abe63, 0x0fed077a756b53a9},  // 1e-220, 1e-219
    {0xe1ebce4dc7f16dfb, 0xd3e8495912c62894}, {0x8d3360f09cf6e4bd, 0x64712dd7abbbd95c},  // 1e-218, 1e-217
    {0xb080392cc4349dec, 0xbd8d794d96aacfb3}, {0xdca04777f541c567, 0xecf0d7a0fc5583a0},  // 1e-216, 1e-215
    {0x89e42caaf9491b60, 0xf41686c49db57244}, {0xac5d37d5b79b6239, 0x311c2875c522ced5},  // 1e-214, 1e-213
    {0xd77485cb25823ac7, 0x7d633293366b828b}, {0x86a8d39ef77164bc, 0xae5dff9c02033197},  // 1e-212, 1e-211
    {0xa8530886b54dbdeb, 0xd9f57f830283fdfc}, {0xd267caa862a12d66, 0xd072df63c324fd7b},  // 1e-210, 1e-209
    {0x8380dea93da4bc60, 0x4247cb9e59f71e6d}, {0xa46116538d0deb78, 0x52d9be85f074e608},  // 1e-208, 1e-207
    {0xcd795be870516656, 0x67902e276c921f8b}, {0x806bd9714632dff6, 0x00ba1cd8a3db53b6},  // 1e-206, 1e-205
    {0xa086cfcd97bf97f3, 0x80e8a40eccd228a4}, {0xc8a883c0fdaf7df0, 0x6122cd128006b2cd},  // 1e-204, 1e-203
    {0xfad2a4b13d1b5d6c, 0x796b805720085f81}, {0x9cc3a6eec6311a63, 0xcbe3303674053bb0},  // 1e-202, 1e-201
    {0xc3f490aa77bd60fc, 0xbedbfc4411068a9c}, {0xf4f1b4d515acb93b, 0xee92fb5515482d44},  // 1e-200, 1e-199
    {0x991711052d8bf3c5, 0x751bdd152d4d1c4a}, {0xbf5cd54678eef0b6, 0xd262d45a78a0635d},  // 1e-198, 1e-197
    {0xef340a98172aace4, 0x86fb897116c87c34}, {0x9580869f0e7aac0e, 0xd45d35e6ae3d4da0},  // 1e-196, 1e-195
    {0xbae0a846d2195712, 0x8974836059cca109}, {0xe998d258869facd7, 0x2bd1a438703fc94b},  // 1e-194, 1e-193
    {0x91ff83775423cc06, 0x7b6306a34627ddcf}, {0xb67f6455292cbf08, 0x1a3bc84c17b1d542},  // 1e-192, 1e-191
    {0xe41f3d6a7377eeca, 0x20caba5f1d9e4a93}, {0x8e938662882af53e, 0x547eb47b7282ee9c},  // 1e-190, 1e-189
    {0xb23867fb2a35b28d, 0xe99e619a4f23aa43}, {0xdec681f9f4c31f31, 0x6405fa00e2ec94d4},  // 1e-188, 1e-187
    {0x8b3c113c38f9f37e, 0xde83bc408dd3dd04}, {0xae0b158b4738705e, 0x9624ab50b148d445},  // 1e-186, 1e-185
    {0xd98ddaee19068c76, 0x3badd624dd9b0957}, {0x87f8a8d4cfa417c9, 0xe54ca5d70a80e5d6},  // 1e-184, 1e-183
    {0xa9f6d30a038d1dbc, 0x5e9fcf4ccd211f4c}, {0xd47487cc8470652b, 0x7647c3200069671f},  // 1e-182, 1e-181
    {0x84c8d4dfd2c63f3b, 0x29ecd9f40041e073}, {0xa5fb0a17c777cf09, 0xf468107100525890},  // 1e-180, 1e-179
    {0xcf79cc9db955c2cc, 0x7182148d4066eeb4}, {0x81ac1fe293d599bf, 0xc6f14cd848405530},  // 1e-178, 1e-177
    {0xa21727db38cb002f, 0xb8ada00e5a506a7c}, {0xca9cf1d206fdc03b, 0xa6d90811f0e4851c},  // 1e-176, 1e-175
    {0xfd442e4688bd304a, 0x908f4a166d1da663}, {0x9e4a9cec15763e2e, 0x9a598e4e043287fe},  // 1e-174, 1e-173
    {0xc5dd44271ad3cdba, 0x40eff1e1853f29fd}, {0xf7549530e188c128, 0xd12bee59e68ef47c},  // 1e-172, 1e-171
    {0x9a94dd3e8cf578b9, 0x82bb74f8301958ce}, {0xc13a148e3032d6e7, 0xe36a52363c1faf01},  // 1e-170, 1e-169
    {0xf18899b1bc3f8ca1, 0xdc44e6c3cb279ac1}, {0x96f5600f15a7b7e5, 0x29ab103a5ef8c0b9},  // 1e-168, 1e-167
    {0xbcb2b812db11a5de, 0x7415d448f6b6f0e7}, {0xebdf661791d60f56, 0x111b495b3464ad21},  // 1e-166, 1e-165
    {0x936b9fcebb25c995, 0xcab10dd900beec34}, {0xb84687c269ef3bfb, 0x3d5d514f40eea742},  // 1e-164, 1e-163
    {0xe65829b3046b0afa, 0x0cb4a5a3112a5112}, {0x8ff71a0fe2c2e6dc, 0x47f0e785eaba72ab},  // 1e-162, 1e-161
    {0xb3f4e093db73a093, 0x59ed216765690f56}, {0xe0f218b8d25088b8, 0x306869c13ec3532c},  // 1e-160, 1e-159
    {0x8c974f7383725573, 0x1e414218c73a13fb}, {0xafbd2350644eeacf, 0xe5d1929ef90898fa},  // 1e-158, 1e-157
    {0xdbac6c247d62a583, 0xdf45f746b74abf39}, {0x894bc396ce5da772, 0x6b8bba8c328eb783},  // 1e-156, 1e-155
    {0xab9eb47c81f5114f, 0x066ea92f3f326564}, {0xd686619ba27255a2, 0xc80a537b0efefebd},  // 1e-154, 1e-153
    {0x8613fd0145877585, 0xbd06742ce95f5f36}, {0xa798fc4196e952e7, 0x2c48113823b73704},  // 1e-152, 1e-151
    {0xd17f3b51fca3a7a0, 0xf75a15862ca504c5}, {0x82ef85133de648c4, 0x9a984d73dbe722fb},  // 1e-150, 1e-149
    {0xa3ab66580d5fdaf5, 0xc13e60d0d2e0ebba}, {0xcc963fee10b7d1b3, 0x318df905079926a8},  // 1e-148, 1e-147
    {0xffbbcfe994e5c61f, 0xfdf17746497f7052}, {0x9fd561f1fd0f9bd3, 0xfeb6ea8bedefa633},  // 1e-146, 1e-145
    {0xc7caba6e7c5382c8, 0xfe64a52ee96b8fc0}, {0xf9bd690a1b68637b, 0x3dfdce7aa3c673b0},  // 1e-144, 1e-143
    {0x9c1661a651213e2d, 0x06bea10ca65c084e}, {0xc31bfa0fe5698db8, 0x486e494fcff30a62},  // 1e-142, 1e-141
    {0xf3e2f893dec3f126, 0x5a89dba3c3efccfa}, {0x986ddb5c6b3a76b7, 0xf89629465a75e01c},  // 1e-140, 1e-139
    {0xbe89523386091465, 0xf6bbb397f1135823}, {0xee2ba6c0678b597f, 0x746aa07ded582e2c},  // 1e-138, 1e-137
    {0x94db483840b717ef, 0xa8c2a44eb4571cdc}, {0xba121a4650e4ddeb, 0x92f34d62616ce413},  // 1e-136, 1e-135
    {0xe896a0d7e51e1566, 0x77b020baf9c81d17}, {0x915e2486ef32cd60, 0x0ace1474dc1d122e},  // 1e-134, 1e-133
    {0xb5b5ada8aaff80b8, 0x0d819992132456ba}, {0xe3231912d5bf60e6, 0x10e1fff697ed6c69},  // 1e-132, 1e-131
    {0x8df5efabc5979c8f, 0xca8d3ffa1ef463c1}, {0xb1736b96b6fd83b3, 0xbd308ff8a6b17cb2},  // 1e-130, 1e-129
    {0xddd0467c64bce4a0, 0xac7cb3f6d05ddbde}, {0x8aa22c0dbef60ee4, 0x6bcdf07a423aa96b},  // 1e-128, 1e-127
    {0xad4ab7112eb3929d, 0x86c16c98d2c953c6}, {0xd89d64d57a607744, 0xe871c7bf077ba8b7},  // 1e-126, 1e-125
    {0x87625f056c7c4a8b, 0x11471cd764ad4972}, {0xa93af6c6c79b5d2d, 0xd598e40d3dd89bcf},  // 1e-124, 1e-123
    {0xd389b47879823479, 0x4aff1d108d4ec2c3}, {0x843610cb4bf160cb, 0xcedf722a585139ba},  // 1e-122, 1e-121
    {0xa54394fe1eedb8fe, 0xc2974eb4ee658828}, {0xce947a3da6a9273e, 0x733d226229feea32},  // 1e-120, 1e-119
    {0x811ccc668829b887, 0x0806357d5a3f525f}, {0xa163ff802a3426a8, 0xca07c2dcb0cf26f7},  // 1e-118, 1e-117
    {0xc9bcff6034c13052, 0xfc89b393dd02f0b5}, {0xfc2c3f3841f17c67, 0xbbac2078d443ace2},  // 1e-116, 1e-115
    {0x9d9ba7832936edc0, 0xd54b944b84aa4c0d}, {0xc5029163f384a931, 0x0a9e795e65d4df11},  // 1e-114, 1e-113
    {0xf64335bcf065d37d, 0x4d4617b5ff4a16d5}, {0x99ea0196163fa42e, 0x504bced1bf8e4e45},  // 1e-112, 1e-111
    {0xc06481fb9bcf8d39, 0xe45ec2862f71e1d6}, {0xf07da27a82c37088, 0x5d767327bb4e5a4c},  // 1e-110, 1e-109
    {0x964e858c91ba2655, 0x3a6a07f8d510f86f}, {0xbbe226efb628afea, 0x890489f70a55368b},  // 1e-108, 1e-107
    {0xeadab0aba3b2dbe5, 0x2b45ac74ccea842e}, {0x92c8ae6b464fc96f, 0x3b0b8bc90012929d},  // 1e-106, 1e-105
    {0xb77ada0617e3bbcb, 0x09ce6ebb40173744}, {0xe55990879ddcaabd, 0xcc420a6a101d0515},  // 1e-104, 1e-103
    {0x8f57fa54c2a9eab6, 0x9fa946824a12232d}, {0xb32df8e9f3546564, 0x47939822dc96abf9},  // 1e-102, 1e-101
    {0xdff9772470297ebd, 0x59787e2b93bc56f7}, {0x8bfbea76c619ef36, 0x57eb4edb3c55b65a},  // 1e-100, 1e-99
    {0xaefae51477a06b03, 0xede622920b6b23f1}, {0xdab99e59958885c4, 0xe95fab368e45eced},  // 1e-98, 1e-97
    {0x88b402f7fd75539b, 0x11dbcb0218ebb414}, {0xaae103b5fcd2a881, 0xd652bdc29f26a119},  // 1e-96, 1e-95
    {0xd59944a37c0752a2, 0x4be76d3346f0495f}, {0x857fcae62d8493a5, 0x6f70a4400c562ddb},  // 1e-94, 1e-93
    {0xa6dfbd9fb8e5b88e, 0xcb4ccd500f6bb952}, {0xd097ad07a71f26b2, 0x7e2000a41346a7a7},  // 1e-92, 1e-91
    {0x825ecc24c873782f, 0x8ed400668c0c28c8}, {0xa2f67f2dfa90563b, 0x728900802f0f32fa},  // 1e-90, 1e-89
    {0xcbb41ef979346bca, 0x4f2b40a03ad2ffb9}, {0xfea126b7d78186bc, 0xe2f610c84987bfa8},  // 1e-88, 1e-87
    {0x9f24b832e6b0f436, 0x0dd9ca7d2df4d7c9}, {0xc6ede63fa05d3143, 0x91503d1c79720dbb},  // 1e-86, 1e-85
    {0xf8a95fcf88747d94, 0x75a44c6397ce912a}, {0x9b69dbe1b548ce7c, 0xc986afbe3ee11aba},  // 1e-84, 1e-83
    {0xc24452da229b021b, 0xfbe85badce996168}, {0xf2d56790ab41c2a2, 0xfae27299423fb9c3},  // 1e-82, 1e-81
    {0x97c560ba6b0919a5, 0xdccd879fc967d41a}, {0xbdb6b8e905cb600f, 0x5400e987bbc1c920},  // 1e-80, 1e-79
    {0xed246723473e3813, 0x290123e9aab23b68}, {0x9436c0760c86e30b, 0xf9a0b6720aaf6521},  // 1e-78, 1e-77
    {0xb94470938fa89bce, 0xf808e40e8d5b3e69}, {0xe7958cb87392c2c2, 0xb60b1d1230b20e04},  // 1e-76, 1e-75
    {0x90bd77f3483bb9b9, 0xb1c6f22b5e6f48c2}, {0xb4ecd5f01a4aa828, 0x1e38aeb6360b1af3},  // 1e-74, 1e-73
    {0xe2280b6c20dd5232, 0x25c6da63c38de1b0}, {0x8d590723948a535f, 0x579c487e5a38ad0e},  // 1e-72, 1e-71
    {0xb0af48ec79ace837, 0x2d835a9df0c6d851}, {0xdcdb1b2798182244, 0xf8e431456cf88e65},  // 1e-70, 1e-69
    {0x8a08f0f8bf0f156b, 0x1b8e9ecb641b58ff}, {0xac8b2d36eed2dac5, 0xe272467e3d222f3f},  // 1e-68, 1e-67
    {0xd7adf884aa879177, 0x5b0ed81dcc6abb0f}, {0x86ccbb52ea94baea, 0x98e947129fc2b4e9},  // 1e-66, 1e-65
    {0xa87fea27a539e9a5, 0x3f2398d747b36224}, {0xd29fe4b18e88640e, 0x8eec7f0d19a03aad},  // 1e-64, 1e-63
    {0x83a3eeeef9153e89, 0x1953cf68300424ac}, {0xa48ceaaab75a8e2b, 0x5fa8c3423c052dd7},  // 1e-62, 1e-61
    {0xcdb02555653131b6, 0x3792f412cb06794d}, {0x808e17555f3ebf11, 0xe2bbd88bbee40bd0},  // 1e-60, 1e-59
    {0xa0b19d2ab70e6ed6, 0x5b6aceaeae9d0ec4}, {0xc8de047564d20a8b, 0xf245825a5a445275},  // 1e-58, 1e-57
    {0xfb158592be068d2e, 0xeed6e2f0f0d56712}, {0x9ced737bb6c4183d, 0x55464dd69685606b},  // 1e-56, 1e-55
    {0xc428d05aa4751e4c, 0xaa97e14c3c26b886}, {0xf53304714d9265df, 0xd53dd99f4b3066a8},  // 1e-54, 1e-53
    {0x993fe2c6d07b7fab, 0xe546a8038efe4029}, {0xbf8fdb78849a5f96, 0xde98520472bdd033},  // 1e-52, 1e-51
    {0xef73d256a5c0f77c, 0x963e66858f6d4440}, {0x95a8637627989aad, 0xdde7001379a44aa8},  // 1e-50, 1e-49
    {0xbb127c53b17ec159, 0x5560c018580d5d52}, {0xe9d71b689dde71af, 0xaab8f01e6e10b4a6},  // 1e-48, 1e-47
    {0x9226712162ab070d, 0xcab3961304ca70e8}, {0xb6b00d69bb55c8d1, 0x3d607b97c5fd0d22},  // 1e-46, 1e-45
    {0xe45c10c42a2b3b05, 0x8cb89a7db77c506a}, {0x8eb98a7a9a5b04e3, 0x77f3608e92adb242},  // 1e-44, 1e-43
    {0xb267ed1940f1c61c, 0x55f038b237591ed3}, {0xdf01e85f912e37a3, 0x6b6c46dec52f6688},  // 1e-42, 1e-41
    {0x8b61313bbabce2c6, 0x2323ac4b3b3da015}, {0xae397d8aa96c1b77, 0xabec975e0a0d081a},  // 1e-40, 1e-39
    {0xd9c7dced53c72255, 0x96e7bd358c904a21}, {0x881cea14545c7575, 0x7e50d64177da2e54},  // 1e-38, 1e-37
    {0xaa242499697392d2, 0xdde50bd1d5d0b9e9}, {0xd4ad2dbfc3d07787, 0x955e4ec64b44e864},  // 1e-36, 1e-35
    {0x84ec3c97da624ab4, 0xbd5af13bef0b113e}, {0xa6274bbdd0fadd61, 0xecb1ad8aeacdd58e},  // 1e-34, 1e-33
    {0xcfb11ead453994ba, 0x67de18eda5814af2}, {0x81ceb32c4b43fcf4, 0x80eacf948770ced7},  // 1e-32, 1e-31
    {0xa2425ff75e14fc31, 0xa1258379a94d028d}, {0xcad2f7f5359a3b3e, 0x096ee45813a04330},  // 1e-30, 1e-29
    {0xfd87b5f28300ca0d, 0x8bca9d6e188853fc}, {0x9e74d1b791e07e48, 0x775ea264cf55347d},  // 1e-28, 1e-27
    {0xc612062576589dda, 0x95364afe032a819d}, {0xf79687aed3eec551, 0x3a83ddbd83f52204},  // 1e-26, 1e-25
    {0x9abe14cd44753b52, 0xc4926a9672793542}, {0xc16d9a0095928a27, 0x75b7053c0f178293},  // 1e-24, 1e-23
    {0xf1c90080baf72cb1, 0x5324c68b12dd6338}, {0x971da05074da7bee, 0xd3f6fc16ebca5e03},  // 1e-22, 1e-21
    {0xbce5086492111aea, 0x88f4bb1ca6bcf584}, {0xec1e4a7db69561a5, 0x2b31e9e3d06c32e5},  // 1e-20, 1e-19
    {0x9392ee8e921d5d07, 0x3aff322e62439fcf}, {0xb877aa3236a4b449, 0x09befeb9fad487c2},  // 1e-18, 1e-17
    {0xe69594bec44de15b, 0x4c2ebe687989a9b3}, {0x901d7cf73ab0acd9, 0x0f9d37014bf60a10},  // 1e-16, 1e-15
    {0xb424dc35095cd80f, 0x538484c19ef38c94}, {0xe12e13424bb40e13, 0x2865a5f206b06fb9},  // 1e-14, 1e-13
    {0x8cbccc096f5088cb, 0xf93f87b7442e45d3}, {0xafebff0bcb24aafe, 0xf78f69a51539d748},  // 1e-12, 1e-11
    {0xdbe6fecebdedd5be, 0xb573440e5a884d1b}, {0x89705f4136b4a597, 0x31680a88f8953030},  // 1e-10, 1e-9
    {0xabcc77118461cefc, 0xfdc20d2b36ba7c3d}, {0xd6bf94d5e57a42bc, 0x3d32907604691b4c},  // 1e-8, 1e-7
    {0x8637bd05af6c69b5, 0xa63f9a49c2c1b10f}, {0xa7c5ac471b478423, 0x0fcf80dc33721d53},  // 1e-6, 1e-5
    {0xd1b71758e219652b, 0xd3c36113404ea4a8}, {0x83126e978d4fdf3b, 0x645a1cac083126e9},  // 1e-4, 1e-3
    {0xa3d70a3d70a3d70a, 0x3d70a3d70a3d70a3}, {0xcccccccccccccccc, 0xcccccccccccccccc},  // 1e-2, 1e-1
    {0x8000000000000000, 0x0000000000000000}, {0xa000000000000000, 0x0000000000000000},  // 1e0, 1e1
    {0xc800000000000000, 0x0000000000000000}, {0xfa00000000000000, 0x0000000000000000},  // 1e2, 1e3
    {0x9c40000000000000, 0x0000000000000000}, {0xc350000000000000, 0x0000000000000000},  // 1e4, 1e5
    {0xf424000000000000, 0x0000000000000000}, {0x9896800000000000, 0x0000000000000000},  // 1e6, 1e7
    {0xbebc200000000000, 0x0000000000000000}, {0xee6b280000000000, 0x0000000000000000},  // 1e8, 1e9
    {0x9502f90000000000, 0x0000000000000000}, {0xba43b74000000000, 0x0000000000000000},  // 1e10, 1e11
    {0xe8d4a51000000000, 0x0000000000000000}, {0x9184e72a00000000, 0x0000000000000000},  // 1e12, 1e13
    {0xb5e620f480000000, 0x0000000000000000}, {0xe35fa931a0000000, 0x0000000000000000},  // 1e14, 1e15
    {0x8e1bc9bf04000000, 0x0000000000000000}, {0xb1a2bc2ec5000000, 0x0000000000000000},  // 1e16, 1e17
    {0xde0b6b3a76400000, 0x0000000000000000}, {0x8ac7230489e80000, 0x0000000000000000},  // 1e18, 1e19
    {0xad78ebc5ac620000, 0x0000000000000000}, {0xd8d726b7177a8000, 0x0000000000000000},  // 1e20, 1e21
    {0x878678326eac9000, 0x0000000000000000}, {0xa968163f0a57b400, 0x0000000000000000},  // 1e22, 1e23
    {0xd3c21bcecceda100, 0x0000000000000000}, {0x84595161401484a0, 0x0000000000000000},  // 1e24, 1e25
    {0xa56fa5b99019a5c8, 0x0000000000000000}, {0xcecb8f27f4200f3a, 0x0000000000000000},  // 1e26, 1e27
    {0x813f3978f8940984, 0x4000000000000000}, {0xa18f07d736b90be5, 0x5000000000000000},  // 1e28, 1e29
    {0xc9f2c9cd04674ede, 0xa400000000000000}, {0xfc6f7c4045812296, 0x4d00000000000000},  // 1e30, 1e31
    {0x9dc5ada82b70b59d, 0xf020000000000000}, {0xc5371912364ce305, 0x6c28000000000000},  // 1e32, 1e33
    {0xf684df56c3e01bc6, 0xc732000000000000}, {0x9a130b963a6c115c, 0x3c7f400000000000},  // 1e34, 1e35
    {0xc097ce7bc90715b3, 0x4b9f100000000000}, {0xf0bdc21abb48db20, 0x1e86d40000000000},  // 1e36, 1e37
    {0x96769950b50d88f4, 0x1314448000000000}, {0xbc143fa4e250eb31, 0x17d955a000000000},  // 1e38, 1e39
    {0xeb194f8e1ae525fd, 0x5dcfab0800000000}, {0x92efd1b8d0cf37be, 0x5aa1cae500000000},  // 1e40, 1e41
    {0xb7abc627050305ad, 0xf14a3d9e40000000}, {0xe596b7b0c643c719, 0x6d9ccd05d0000000},  // 1e42, 1e43
    {0x8f7e32ce7bea5c6f, 0xe4820023a2000000}, {0xb35dbf821ae4f38b, 0xdda2802c8a800000},  // 1e44, 1e45
    {0xe0352f62a19e306e, 0xd50b2037ad200000}, {0x8c213d9da502de45, 0x4526f422cc340000},  // 1e46, 1e47
    {0xaf298d050e4395d6, 0x9670b12b7f410000}, {0xdaf3f04651d47b4c, 0x3c0cdd765f114000},  // 1e48, 1e49
    {0x88d8762bf324cd0f, 0xa5880a69fb6ac800}, {0xab0e93b6efee0053, 0x8eea0d047a457a00},  // 1e50, 1e51
    {0xd5d238a4abe98068, 0x72a4904598d6d880}, {0x85a36366eb71f041, 0x47a6da2b7f864750},  // 1e52, 1e53
    {0xa70c3c40a64e6c51, 0x999090b65f67d924}, {0xd0cf4b50cfe20765, 0xfff4b4e3f741cf6d},  // 1e54, 1e55
    {0x82818f1281ed449f, 0xbff8f10e7a8921a4}, {0xa321f2d7226895c7, 0xaff72d52192b6a0d},  // 1e56, 1e57
    {0xcbea6f8ceb02bb39, 0x9bf4f8a69f764490}, {0xfee50b7025c36a08, 0x02f236d04753d5b4},  // 1e58, 1e59
    {0x9f4f2726179a2245, 0x01d762422c946590}, {0xc722f0ef9d80aad6, 0x424d3ad2b7b97ef5},  // 1e60, 1e61
    {0xf8ebad2b84e0d58b, 0xd2e0898765a7deb2}, {0x9b934c3b330c8577, 0x63cc55f49f88eb2f},  // 1e62, 1e63
    {0xc2781f49ffcfa6d5, 0x3cbf6b71c76b25fb}, {0xf316271c7fc3908a, 0x8bef464e3945ef7a},  // 1e64, 1e65
    {0x97edd871cfda3a56, 0x97758bf0e3cbb5ac}, {0xbde94e8e43d0c8ec, 0x3d52eeed1cbea317},  // 1e66, 1e67
    {0xed63a231d4c4fb27, 0x4ca7aaa863ee4bdd}, {0x945e455f24fb1cf8, 0x8fe8caa93e74ef6a},  // 1e68, 1e69
    {0xb975d6b6ee39e436, 0xb3e2fd538e122b44}, {0xe7d34c64a9c85d44, 0x60dbbca87196b616},  // 1e70, 1e71
    {0x90e40fbeea1d3a4a, 0xbc8955e946fe31cd}, {0xb51d13aea4a488dd, 0x6babab6398bdbe41},  // 1e72, 1e73
    {0xe264589a4dcdab14, 0xc696963c7eed2dd1}, {0x8d7eb76070a08aec, 0xfc1e1de5cf543ca2},  // 1e74, 1e75
    {0xb0de65388cc8ada8, 0x3b25a55f43294bcb}, {0xdd15fe86affad912, 0x49ef0eb713f39ebe},  // 1e76, 1e77
    {0x8a2dbf142dfcc7ab, 0x6e3569326c784337}, {0xacb92ed9397bf996, 0x49c2c37f07965404},  // 1e78, 1e79
    {0xd7e77a8f87daf7fb, 0xdc33745ec97be906}, {0x86f0ac99b4e8dafd, 0x69a028bb3ded71a3},  // 1e80, 1e81
    {0xa8acd7c0222311bc, 0xc40832ea0d68ce0c}, {0xd2d80db02aabd62b, 0xf50a3fa490c30190},  // 1e82, 1e83
    {0x83c7088e1aab65db, 0x792667c6da79e0fa}, {0xa4b8cab1a1563f52, 0x577001b891185938},  // 1e84, 1e85
    {0xcde6fd5e09abcf26, 0xed4c0226b55e6f86}, {0x80b05e5ac60b6178, 0x544f8158315b05b4},  // 1e86, 1e87
    {0xa0dc75f1778e39d6, 0x696361ae3db1c721}, {0xc913936dd571c84c, 0x03bc3a19cd1e38e9},  // 1e88, 1e89
    {0xfb5878494ace3a5f, 0x04ab48a04065c723}, {0x9d174b2dcec0e47b, 0x62eb0d64283f9c76},  // 1e90, 1e91
    {0xc45d1df942711d9a, 0x3ba5d0bd324f8394}, {0xf5746577930d6500, 0xca8f44ec7ee36479},  // 1e92, 1e93
    {0x9968bf6abbe85f20, 0x7e998b13cf4e1ecb}, {0xbfc2ef456ae276e8, 0x9e3fedd8c321a67e},  // 1e94, 1e95
    {0xefb3ab16c59b14a2, 0xc5cfe94ef3ea101e}, {0x95d04aee3b80ece5, 0xbba1f1d158724a12},  // 1e96, 1e97
    {0xbb445da9ca61281f, 0x2a8a6e45ae8edc97}, {0xea1575143cf97226, 0xf52d09d71a3293bd},  // 1e98, 1e99
    {0x924d692ca61be758, 0x593c2626705f9c56}, {0xb6e0c377cfa2e12e, 0x6f8b2fb00c77836c},  // 1e100, 1e101
    {0xe498f455c38b997a, 0x0b6dfb9c0f956447}, {0x8edf98b59a373fec, 0x4724bd4189bd5eac},  // 1e102, 1e103
    {0xb2977ee300c50fe7, 0x58edec91ec2cb657}, {0xdf3d5e9bc0f653e1, 0x2f2967b66737e3ed},  // 1e104, 1e105
    {0x8b865b215899f46c, 0xbd79e0d20082ee74}, {0xae67f1e9aec07187, 0xecd8590680a3aa11},  // 1e106, 1e107
    {0xda01ee641a708de9, 0xe80e6f4820cc9495}, {0x884134fe908658b2, 0x3109058d147fdcdd},  // 1e108, 1e109
    {0xaa51823e34a7eede, 0xbd4b46f0599fd415}, {0xd4e5e2cdc1d1ea96, 0x6c9e18ac7007c91a},  // 1e110, 1e111
    {0x850fadc09923329e, 0x03e2cf6bc604ddb0}, {0xa6539930bf6bff45, 0x84db8346b786151c},  // 1e112, 1e113
    {0xcfe87f7cef46ff16, 0xe612641865679a63}, {0x81f14fae158c5f6e, 0x4fcb7e8f3f60c07e},  // 1e114, 1e115
    {0xa26da3999aef7749, 0xe3be5e330f38f09d}, {0xcb090c8001ab551c, 0x5cadf5bfd3072cc5},  // 1e116, 1e117
    {0xfdcb4fa002162a63, 0x73d9732fc7c8f7f6}, {0x9e9f11c4014dda7e, 0x2867e7fddcdd9afa},  // 1e118, 1e119
    {0xc646d63501a1511d, 0xb281e1fd541501b8}, {0xf7d88bc24209a565, 0x1f225a7ca91a4226},  // 1e120, 1e121
    {0x9ae757596946075f, 0x3375788de9b06958}, {0xc1a12d2fc3978937, 0x0052d6b1641c83ae},  // 1e122, 1e123
    {0xf209787bb47d6b84, 0xc0678c5dbd23a49a}, {0x9745eb4d50ce6332, 0xf840b7ba963646e0},  // 1e124, 1e125
    {0xbd176620a501fbff, 0xb650e5a93bc3d898}, {0xec5d3fa8ce427aff, 0xa3e51f138ab4cebe},  // 1e126, 1e127
    {0x93ba47c980e98cdf, 0xc66f336c36b10137}, {0xb8a8d9bbe123f017, 0xb80b0047445d4184},  // 1e128, 1e129
    {0xe6d3102ad96cec1d, 0xa60dc059157491e5}, {0x9043ea1ac7e41392, 0x87c89837ad68db2f},  // 1e130, 1e131
    {0xb454e4a179dd1877, 0x29babe4598c311fb}, {0xe16a1dc9d8545e94, 0xf4296dd6fef3d67a},  // 1e132, 1e133
    {0x8ce2529e2734bb1d, 0x1899e4a65f58660c}, {0xb01ae745b101e9e4, 0x5ec05dcff72e7f8f},  // 1e134, 1e135
    {0xdc21a1171d42645d, 0x76707543f4fa1f73}, {0x899504ae72497eba, 0x6a06494a791c53a8},  // 1e136, 1e137
    {0xabfa45da0edbde69, 0x0487db9d17636892}, {0xd6f8d7509292d603, 0x45a9d2845d3c42b6},  // 1e138, 1e139
    {0x865b86925b9bc5c2, 0x0b8a2392ba45a9b2}, {0xa7f26836f282b732, 0x8e6cac7768d7141e},  // 1e140, 1e141
    {0xd1ef0244af2364ff, 0x3207d795430cd926}, {0x8335616aed761f1f, 0x7f44e6bd49e807b8},  // 1e142, 1e143
    {0xa402b9c5a8d3a6e7, 0x5f16206c9c6209a6}, {0xcd036837130890a1, 0x36dba887c37a8c0f},  // 1e144, 1e145
    {0x802221226be55a64, 0xc2494954da2c9789}, {0xa02aa96b06deb0fd, 0xf2db9baa10b7bd6c},  // 1e146, 1e147
    {0xc83553c5c8965d3d, 0x6f92829494e5acc7}, {0xfa42a8b73abbf48c, 0xcb772339ba1f17f9},  // 1e148, 1e149
    {0x9c69a97284b578d7, 0xff2a760414536efb}, {0xc38413cf25e2d70d, 0xfef5138519684aba},  // 1e150, 1e151
    {0xf46518c2ef5b8cd1, 0x7eb258665fc25d69}, {0x98bf2f79d5993802, 0xef2f773ffbd97a61},  // 1e152, 1e153
    {0xbeeefb584aff8603, 0xaafb550ffacfd8fa}, {0xeeaaba2e5dbf6784, 0x95ba2a53f983cf38},  // 1e154, 1e155
    {0x952ab45cfa97a0b2, 0xdd945a747bf26183}, {0xba756174393d88df, 0x94f971119aeef9e4},  // 1e156, 1e157
    {0xe912b9d1478ceb17, 0x7a37cd5601aab85d}, {0x91abb422ccb812ee, 0xac62e055c10ab33a},  // 1e158, 1e159
    {0xb616a12b7fe617aa, 0x577b986b314d6009}, {0xe39c49765fdf9d94, 0xed5a7e85fda0b80b},  // 1e160, 1e161
    {0x8e41ade9fbebc27d, 0x14588f13be847307}, {0xb1d219647ae6b31c, 0x596eb2d8ae258fc8},  // 1e162, 1e163
    {0xde469fbd99a05fe3, 0x6fca5f8ed9aef3bb}, {0x8aec23d680043bee, 0x25de7bb9480d5854},  // 1e164, 1e165
    {0xada72ccc20054ae9, 0xaf561aa79a10ae6a}, {0xd910f7ff28069da4, 0x1b2ba1518094da04},  // 1e166, 1e167
    {0x87aa9aff79042286, 0x90fb44d2f05d0842}, {0xa99541bf57452b28, 0x353a1607ac744a53},  // 1e168, 1e169
    {0xd3fa922f2d1675f2, 0x42889b8997915ce8}, {0x847c9b5d7c2e09b7, 0x69956135febada11},  // 1e170, 1e171
    {0xa59bc234db398c25, 0x43fab9837e699095}, {0xcf02b2c21207ef2e, 0x94f967e45e03f4bb},  // 1e172, 1e173
    {0x8161afb94b44f57d, 0x1d1be0eebac278f5}, {0xa1ba1ba79e1632dc, 0x6462d92a69731732},  // 1e174, 1e175
    {0xca28a291859bbf93, 0x7d7b8f7503cfdcfe}, {0xfcb2cb35e702af78, 0x5cda735244c3d43e},  // 1e176, 1e177
    {0x9defbf01b061adab, 0x3a0888136afa64a7}, {0xc56baec21c7a1916, 0x088aaa1845b8fdd0},  // 1e178, 1e179
    {0xf6c69a72a3989f5b, 0x8aad549e57273d45}, {0x9a3c2087a63f6399, 0x36ac54e2f678864b},  // 1e180, 1e181
    {0xc0cb28a98fcf3c7f, 0x84576a1bb416a7dd}, {0xf0fdf2d3f3c30b9f, 0x656d44a2a11c51d5},  // 1e182, 1e183
    {0x969eb7c47859e743, 0x9f644ae5a4b1b325}, {0xbc4665b596706114, 0x873d5d9f0dde1fee},  // 1e184, 1e185
    {0xeb57ff22fc0c7959, 0xa90cb506d155a7ea}, {0x9316ff75dd87cbd8, 0x09a7f12442d588f2},  // 1e186, 1e187
    {0xb7dcbf5354e9bece, 0x0c11ed6d538aeb2f}, {0xe5d3ef282a242e81, 0x8f1668c8a86da5fa},  // 1e188, 1e189
    {0x8fa475791a569d10, 0xf96e017d694487bc}, {0xb38d92d760ec4455, 0x37c981dcc395a9ac},  // 1e190, 1e191
    {0xe070f78d3927556a, 0x85bbe253f47b1417}, {0x8c469ab843b89562, 0x93956d7478ccec8e},  // 1e192, 1e193
    {0xaf58416654a6babb, 0x387ac8d1970027b2}, {0xdb2e51bfe9d0696a, 0x06997b05fcc0319e},  // 1e194, 1e195
    {0x88fcf317f22241e2, 0x441fece3bdf81f03}, {0xab3c2fddeeaad25a, 0xd527e81cad7626c3},  // 1e196, 1e197
    {0xd60b3bd56a5586f1, 0x8a71e223d8d3b074}, {0x85c7056562757456, 0xf6872d5667844e49},  // 1e198, 1e199
    {0xa738c6bebb12d16c, 0xb428f8ac016561db}, {0xd106f86e69d785c7, 0xe13336d701beba52},  // 1e200, 1e201
    {0x82a45b450226b39c, 0xecc0024661173473}, {0xa34d721642b06084, 0x27f002d7f95d0190},  // 1e202, 1e203
    {0xcc20ce9bd35c78a5, 0x31ec038df7b441f4}, {0xff290242c83396ce, 0x7e67047175a15271},  // 1e204, 1e205
    {0x9f79a169bd203e41, 0x0f0062c6e984d386}, {0xc75809c42c684dd1, 0x52c07b78a3e60868},  // 1e206, 1e207
    {0xf92e0c3537826145, 0xa7709a56ccdf8a82}, {0x9bbcc7a142b17ccb, 0x88a66076400bb691},  // 1e208, 1e209
    {0xc2abf989935ddbfe, 0x6acff893d00ea435}, {0xf356f7ebf83552fe, 0x0583f6b8c4124d43},  // 1e210, 1e211
    {0x98165af37b2153de, 0xc3727a337a8b704a}, {0xbe1bf1b059e9a8d6, 0x744f18c0592e4c5c},  // 1e212, 1e213
    {0xeda2ee1c7064130c, 0x1162def06f79df73}, {0x9485d4d1c63e8be7, 0x8addcb5645ac2ba8},  // 1e214, 1e215
    {0xb9a74a0637ce2ee1, 0x6d953e2bd7173692}, {0xe8111c87c5c1ba99, 0xc8fa8db6ccdd0437},  // 1e216, 1e217
    {0x910ab1d4db9914a0, 0x1d9c9892400a22a2}, {0xb54d5e4a127f59c8, 0x2503beb6d00cab4b},  // 1e218, 1e219
    {0xe2a0b5dc971f303a, 0x2e44ae64840fd61d}, {0x8da471a9de737e24, 0x5ceaecfed289e5d2},  // 1e220, 1e221
    {0xb10d8e1456105dad, 0x7425a83e872c5f47}, {0xdd50f1996b947518, 0xd12f124e28f77719},  // 1e222, 1e223
    {0x8a5296ffe33cc92f, 0x82bd6b70d99aaa6f}, {0xace73cbfdc0bfb7b, 0x636cc64d1001550b},  // 1e224, 1e225
    {0xd8210befd30efa5a, 0x3c47f7e05401aa4e}, {0x8714a775e3e95c78, 0x65acfaec34810a71},  // 1e226, 1e227
    {0xa8d9d1535ce3b396, 0x7f1839a741a14d0d}, {0xd31045a8341ca07c, 0x1ede48111209a050},  // 1e228, 1e229
    {0x83ea2b892091e44d, 0x934aed0aab460432}, {0xa4e4b66b68b65d60, 0xf81da84d5617853f},  // 1e230, 1e231
    {0xce1de40642e3f4b9, 0x36251260ab9d668e}, {0x80d2ae83e9ce78f3, 0xc1d72b7c6b426019},  // 1e232, 1e233
    {0xa1075a24e4421730, 0xb24cf65b8612f81f}, {0xc94930ae1d529cfc, 0xdee033f26797b627},  // 1e234, 1e235
    {0xfb9b7cd9a4a7443c, 0x169840ef017da3b1}, {0x9d412e0806e88aa5, 0x8e1f289560ee864e},  // 1e236, 1e237
    {0xc491798a08a2ad4e, 0xf1a6f2bab92a27e2}, {0xf5b5d7ec8acb58a2, 0xae10af696774b1db},  // 1e238, 1e239
    {0x9991a6f3d6bf1765, 0xacca6da1e0a8ef29}, {0xbff610b0cc6edd3f, 0x17fd090a58d32af3},  // 1e240, 1e241
    {0xeff394dcff8a948e, 0xddfc4b4cef07f5b0}, {0x95f83d0a1fb69cd9, 0x4abdaf101564f98e},  // 1e242, 1e243
    {0xbb764c4ca7a4440f, 0x9d6d1ad41abe37f1}, {0xea53df5fd18d5513, 0x84c86189216dc5ed},  // 1e244, 1e245
    {0x92746b9be2f8552c, 0x32fd3cf5b4e49bb4}, {0xb7118682dbb66a77, 0x3fbc8c33221dc2a1},  // 1e246, 1e247
    {0xe4d5e82392a40515, 0x0fabaf3feaa5334a}, {0x8f05b1163ba6832d, 0x29cb4d87f2a7400e},  // 1e248, 1e249
    {0xb2c71d5bca9023f8, 0x743e20e9ef511012}, {0xdf78e4b2bd342cf6, 0x914da9246b255416},  // 1e250, 1e251
    {0x8bab8eefb6409c1a, 0x1ad089b6c2f7548e}, {0xae9672aba3d0c320, 0xa184ac2473b529b1},  // 1e252, 1e253
    {0xda3c0f568cc4f3e8, 0xc9e5d72d90a2741e}, {0x8865899617fb1871, 0x7e2fa67c7a658892},  // 1e254, 1e255
    {0xaa7eebfb9df9de8d, 0xddbb901b98feeab7}, {0xd51ea6fa85785631, 0x552a74227f3ea565},  // 1e256, 1e257
    {0x8533285c936b35de, 0xd53a88958f87275f}, {0xa67ff273b8460356, 0x8a892abaf368f137},  // 1e258, 1e259
    {0xd01fef10a657842c, 0x2d2b7569b0432d85}, {0x8213f56a67f6b29b, 0x9c3b29620e29fc73},  // 1e260, 1e261
    {0xa298f2c501f45f42, 0x8349f3ba91b47b8f}, {0xcb3f2f7642717713, 0x241c70a936219a73},  // 1e262, 1e263
    {0xfe0efb53d30dd4d7, 0xed238cd383aa0110}, {0x9ec95d1463e8a506, 0xf4363804324a40aa},  // 1e264, 1e265
    {0xc67bb4597ce2ce48, 0xb143c6053edcd0d5}, {0xf81aa16fdc1b81da, 0xdd94b7868e94050a},  // 1e266, 1e267
    {0x9b10a4e5e9913128, 0xca7cf2b4191c8326}, {0xc1d4ce1f63f57d72, 0xfd1c2f611f63a3f0},  // 1e268, 1e269
    {0xf24a01a73cf2dccf, 0xbc633b39673c8cec}, {0x976e41088617ca01, 0xd5be0503e085d813},  // 1e270, 1e271
    {0xbd49d14aa79dbc82, 0x4b2d8644d8a74e18}, {0xec9c459d51852ba2, 0xddf8e7d60ed1219e},  // 1e272, 1e273
    {0x93e1ab8252f33b45, 0xcabb90e5c942b503}, {0xb8da1662e7b00a17, 0x3d6a751f3b936243},  // 1e274, 1e275
    {0xe7109bfba19c0c9d, 0x0cc512670a783ad4}, {0x906a617d450187e2, 0x27fb2b80668b24c5},  // 1e276, 1e277
    {0xb484f9dc9641e9da, 0xb1f9f660802dedf6}, {0xe1a63853bbd26451, 0x5e7873f8a0396973},  // 1e278, 1e279
    {0x8d07e33455637eb2, 0xdb0b487b6423e1e8}, {0xb049dc016abc5e5f, 0x91ce1a9a3d2cda62},  // 1e280, 1e281
    {0xdc5c5301c56b75f7, 0x7641a140cc7810fb}, {0x89b9b3e11b6329ba, 0xa9e904c87fcb0a9d},  // 1e282, 1e283
    {0xac2820d9623bf429, 0x546345fa9fbdcd44}, {0xd732290fbacaf133, 0xa97c177947ad4095},  // 1e284, 1e285
    {0x867f59a9d4bed6c0, 0x49ed8eabcccc485d}, {0xa81f301449ee8c70, 0x5c68f256bfff5a74},  // 1e286, 1e287
    {0xd226fc195c6a2f8c, 0x73832eec6fff3111}, {0x83585d8fd9c25db7, 0xc831fd53c5ff7eab},  // 1e288, 1e289
    {0xa42e74f3d032f525, 0xba3e7ca8b77f5e55}, {0xcd3a1230c43fb26f, 0x28ce1bd2e55f35eb},  // 1e290, 1e291
    {0x80444b5e7aa7cf85, 0x7980d163cf5b81b3}, {0xa0555e361951c366, 0xd7e105bcc332621f},  // 1e292, 1e293
    {0xc86ab5c39fa63440, 0x8dd9472bf3fefaa7}, {0xfa856334878fc150, 0xb14f98f6f0feb951},  // 1e294, 1e295
    {0x9c935e00d4b9d8d2, 0x6ed1bf9a569f33d3}, {0xc3b8358109e84f07, 0x0a862f80ec4700c8},  // 1e296, 1e297
    {0xf4a642e14c6262c8, 0xcd27bb612758c0fa}, {0x98e7e9cccfbd7dbd, 0x8038d51cb897789c},  // 1e298, 1e299
    {0xbf21e44003acdd2c, 0xe0470a63e6bd56c3}, {0xeeea5d5004981478, 0x1858ccfce06cac74},  // 1e300, 1e301
    {0x95527a5202df0ccb, 0x0f37801e0c43ebc8}, {0xbaa718e68396cffd, 0xd30560258f54e6ba},  // 1e302, 1e303
    {0xe950df20247c83fd, 0x47c6b82ef32a2069}, {0x91d28b7416cdd27e, 0x4cdc331d57fa5441},  // 1e304, 1e305
    {0xb6472e511c81471d, 0xe0133fe4adf8e952}, {0xe3d8f9e563a198e5, 0x58180fddd97723a6},  // 1e306, 1e307
    {0x8e679c2f5e44ff8f, 0x570f09eaa7ea7648}, {0xb201833b35d63f73, 0x2cd2cc6551e513da},  // 1e308, 1e309
    {0xde81e40a034bcf4f, 0xf8077f7ea65e58d1}, {0x8b112e86420f6191, 0xfb04afaf27faf782},  // 1e310, 1e311
    {0xadd57a27d29339f6, 0x79c5db9af1f9b563}, {0xd94ad8b1c7380874, 0x18375281ae7822bc},  // 1e312, 1e313
    {0x87cec76f1c830548, 0x8f2293910d0b15b5}, {0xa9c2794ae3a3c69a, 0xb2eb3875504ddb22},  // 1e314, 1e315
    {0xd433179d9c8cb841, 0x5fa60692a46151eb}, {0x849feec281d7f328, 0xdbc7c41ba6bcd333},  // 1e316, 1e317
    {0xa5c7ea73224deff3, 0x12b9b522906c0800}, {0xcf39e50feae16bef, 0xd768226b34870a00},  // 1e318, 1e319
    {0x81842f29f2cce375, 0xe6a1158300d46640}, {0xa1e53af46f801c53, 0x60495ae3c1097fd0},  // 1e320, 1e321
    {0xca5e89b18b602368, 0x385bb19cb14bdfc4}, {0xfcf62c1dee382c42, 0x46729e03dd9ed7b5},  // 1e322, 1e323
    {0x9e19db92b4e31ba9, 0x6c07a2c26a8346d1}, {0xc5a05277621be293, 0xc7098b7305241885},  // 1e324, 1e325
    {0xf70867153aa2db38, 0xb8cbee4fc66d1ea7}, {0x9a65406d44a5c903, 0x737f74f1dc043328},  // 1e326, 1e327
    {0xc0fe908895cf3b44, 0x505f522e53053ff2}, {0xf13e34aabb430a15, 0x647726b9e7c68fef},  // 1e328, 1e329
    {0x96c6e0eab509e64d, 0x5eca783430dc19f5},  // 1e330
};

// The exponent of the smallest positive double, 2^-1074, so subnormal values have entries too. The
// index is b - DECADE_TABLE_FIRST, which puts 2^0 at entry 1074. Here b is the place of the
// value's true leading bit: a subnormal must be shifted up until its top bit is set, with b
// lowered to match, because all subnormals share one stored exponent and that does not tell their
// binades apart. Zero has no leading bit and so no entry.
inline constexpr int DECADE_TABLE_FIRST = -1074;
// The binade of the largest finite double. Infinities and NaNs have no entry, so they have to be
// dealt with before a lookup. The size follows as 1023 + 1074 + 1 = 2098.
inline constexpr int DECADE_TABLE_LAST = 1023;

// Gives the decimal exponent of m * 2^(b-63), with the top bit of m set, by one comparison: it is
// floor(b * log10(2)), plus 1 when m >= M. In [8, 16) the floor is 0 and M is 0xa000000000000000,
// which stands for 10. The value 9 has m = 0x9000000000000000, below M, so its exponent is 0; 12
// has 0xc000000000000000, so it gets 1; 10 itself is equal and also gets 1, which is why the test
// must include equality.
inline constexpr std::uint64_t DECADE_TABLE[2098] = {
    0xffffffffffffffff, 0x818995ce7aa0e1b3,  // 2^-1074, 2^-1073
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1072, 2^-1071
    0xa1ebfb4219491a20, 0xffffffffffffffff,  // 2^-1070, 2^-1069
    0xffffffffffffffff, 0xca66fa129f9b60a7,  // 2^-1068, 2^-1067
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1066, 2^-1065
    0xfd00b897478238d1, 0xffffffffffffffff,  // 2^-1064, 2^-1063
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1062, 2^-1061
    0x9e20735e8cb16383, 0xffffffffffffffff,  // 2^-1060, 2^-1059
    0xffffffffffffffff, 0xc5a890362fddbc63,  // 2^-1058, 2^-1057
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1056, 2^-1055
    0xf712b443bbd52b7c, 0xffffffffffffffff,  // 2^-1054, 2^-1053
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1052, 2^-1051
    0x9a6bb0aa55653b2e, 0xffffffffffffffff,  // 2^-1050, 2^-1049
    0xffffffffffffffff, 0xc1069cd4eabe89f9,  // 2^-1048, 2^-1047
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1046, 2^-1045
    0xf148440a256e2c77, 0xffffffffffffffff,  // 2^-1044, 2^-1043
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1042, 2^-1041
    0x96cd2a865764dbcb, 0xffffffffffffffff,  // 2^-1040, 2^-1039
    0xffffffffffffffff, 0xbc807527ed3e12bd,  // 2^-1038, 2^-1037
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1036, 2^-1035
    0xeba09271e88d976c, 0xffffffffffffffff,  // 2^-1034, 2^-1033
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1032, 2^-1031
    0x93445b8731587ea4, 0xffffffffffffffff,  // 2^-1030, 2^-1029
    0xffffffffffffffff, 0xb8157268fdae9e4d,  // 2^-1028, 2^-1027
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1026, 2^-1025
    0xe61acf033d1a45e0, 0xffffffffffffffff,  // 2^-1024, 2^-1023
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1022, 2^-1021
    0x8fd0c16206306bac, 0xffffffffffffffff,  // 2^-1020, 2^-1019
    0xffffffffffffffff, 0xb3c4f1ba87bc8697,  // 2^-1018, 2^-1017
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1016, 2^-1015
    0xe0b62e2929aba83d, 0xffffffffffffffff,  // 2^-1014, 2^-1013
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1012, 2^-1011
    0x8c71dcd9ba0b4926, 0xffffffffffffffff,  // 2^-1010, 2^-1009
    0xffffffffffffffff, 0xaf8e5410288e1b70,  // 2^-1008, 2^-1007
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1006, 2^-1005
    0xdb71e91432b1a24b, 0xffffffffffffffff,  // 2^-1004, 2^-1003
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-1002, 2^-1001
    0x892731ac9faf056f, 0xffffffffffffffff,  // 2^-1000, 2^-999
    0xffffffffffffffff, 0xab70fe17c79ac6cb,  // 2^-998, 2^-997
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-996, 2^-995
    0xd64d3d9db981787e, 0xffffffffffffffff,  // 2^-994, 2^-993
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-992, 2^-991
    0x85f0468293f0eb4f, 0xffffffffffffffff,  // 2^-990, 2^-989
    0xffffffffffffffff, 0xa76c582338ed2622,  // 2^-988, 2^-987
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-986, 2^-985
    0xd1476e2c07286fab, 0xffffffffffffffff,  // 2^-984, 2^-983
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-982, 2^-981
    0x82cca4db847945cb, 0xffffffffffffffff,  // 2^-980, 2^-979
    0xffffffffffffffff, 0xa37fce126597973d,  // 2^-978, 2^-977
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-976, 2^-975
    0xcc5fc196fefd7d0d, 0xffffffffffffffff,  // 2^-974, 2^-973
    0xffffffffffffffff, 0xff77b1fcbebcdc50,  // 2^-972, 2^-971
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-970, 2^-969
    0xffffffffffffffff, 0x9faacf3df73609b2,  // 2^-968, 2^-967
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-966, 2^-965
    0xc795830d75038c1e, 0xffffffffffffffff,  // 2^-964, 2^-963
    0xffffffffffffffff, 0xf97ae3d0d2446f26,  // 2^-962, 2^-961
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-960, 2^-959
    0xffffffffffffffff, 0x9becce62836ac578,  // 2^-958, 2^-957
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-956, 2^-955
    0xc2e801fb244576d6, 0xffffffffffffffff,  // 2^-954, 2^-953
    0xffffffffffffffff, 0xf3a20279ed56d48b,  // 2^-952, 2^-951
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-950, 2^-949
    0xffffffffffffffff, 0x9845418c345644d7,  // 2^-948, 2^-947
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-946, 2^-945
    0xbe5691ef416bd60d, 0xffffffffffffffff,  // 2^-944, 2^-943
    0xffffffffffffffff, 0xedec366b11c6cb90,  // 2^-942, 2^-941
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-940, 2^-939
    0xffffffffffffffff, 0x94b3a202eb1c3f3a,  // 2^-938, 2^-937
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-936, 2^-935
    0xb9e08a83a5e34f08, 0xffffffffffffffff,  // 2^-934, 2^-933
    0xffffffffffffffff, 0xe858ad248f5c22ca,  // 2^-932, 2^-931
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-930, 2^-929
    0xffffffffffffffff, 0x91376c36d99995bf,  // 2^-928, 2^-927
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-926, 2^-925
    0xb58547448ffffb2e, 0xffffffffffffffff,  // 2^-924, 2^-923
    0xffffffffffffffff, 0xe2e69915b3fff9fa,  // 2^-922, 2^-921
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-920, 2^-919
    0xffffffffffffffff, 0x8dd01fad907ffc3c,  // 2^-918, 2^-917
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-916, 2^-915
    0xb1442798f49ffb4b, 0xffffffffffffffff,  // 2^-914, 2^-913
    0xffffffffffffffff, 0xdd95317f31c7fa1e,  // 2^-912, 2^-911
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-910, 2^-909
    0xffffffffffffffff, 0x8a7d3eef7f1cfc53,  // 2^-908, 2^-907
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-906, 2^-905
    0xad1c8eab5ee43b67, 0xffffffffffffffff,  // 2^-904, 2^-903
    0xffffffffffffffff, 0xd863b256369d4a41,  // 2^-902, 2^-901
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-900, 2^-899
    0xffffffffffffffff, 0x873e4f75e2224e69,  // 2^-898, 2^-897
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-896, 2^-895
    0xa90de3535aaae203, 0xffffffffffffffff,  // 2^-894, 2^-893
    0xffffffffffffffff, 0xd3515c2831559a84,  // 2^-892, 2^-891
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-890, 2^-889
    0xffffffffffffffff, 0x8412d9991ed58092,  // 2^-888, 2^-887
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-886, 2^-885
    0xa5178fff668ae0b7, 0xffffffffffffffff,  // 2^-884, 2^-883
    0xffffffffffffffff, 0xce5d73ff402d98e4,  // 2^-882, 2^-881
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-880, 2^-879
    0xffffffffffffffff, 0x80fa687f881c7f8f,  // 2^-878, 2^-877
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-876, 2^-875
    0xa139029f6a239f73, 0xffffffffffffffff,  // 2^-874, 2^-873
    0xffffffffffffffff, 0xc987434744ac874f,  // 2^-872, 2^-871
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-870, 2^-869
    0xfbe9141915d7a923, 0xffffffffffffffff,  // 2^-868, 2^-867
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-866, 2^-865
    0x9d71ac8fada6c9b6, 0xffffffffffffffff,  // 2^-864, 2^-863
    0xffffffffffffffff, 0xc4ce17b399107c23,  // 2^-862, 2^-861
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-860, 2^-859
    0xf6019da07f549b2c, 0xffffffffffffffff,  // 2^-858, 2^-857
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-856, 2^-855
    0x99c102844f94e0fc, 0xffffffffffffffff,  // 2^-854, 2^-853
    0xffffffffffffffff, 0xc0314325637a193a,  // 2^-852, 2^-851
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-850, 2^-849
    0xf03d93eebc589f89, 0xffffffffffffffff,  // 2^-848, 2^-847
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-846, 2^-845
    0x96267c7535b763b6, 0xffffffffffffffff,  // 2^-844, 2^-843
    0xffffffffffffffff, 0xbbb01b9283253ca3,  // 2^-842, 2^-841
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-840, 2^-839
    0xea9c227723ee8bcc, 0xffffffffffffffff,  // 2^-838, 2^-837
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-836, 2^-835
    0x92a1958a76751760, 0xffffffffffffffff,  // 2^-834, 2^-833
    0xffffffffffffffff, 0xb749faed14125d37,  // 2^-832, 2^-831
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-830, 2^-829
    0xe51c79a85916f485, 0xffffffffffffffff,  // 2^-828, 2^-827
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-826, 2^-825
    0x8f31cc0937ae58d3, 0xffffffffffffffff,  // 2^-824, 2^-823
    0xffffffffffffffff, 0xb2fe3f0b8599ef08,  // 2^-822, 2^-821
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-820, 2^-819
    0xdfbdcece67006aca, 0xffffffffffffffff,  // 2^-818, 2^-817
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-816, 2^-815
    0x8bd6a141006042be, 0xffffffffffffffff,  // 2^-814, 2^-813
    0xffffffffffffffff, 0xaecc49914078536e,  // 2^-812, 2^-811
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-810, 2^-809
    0xda7f5bf590966849, 0xffffffffffffffff,  // 2^-808, 2^-807
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-806, 2^-805
    0x888f99797a5e012e, 0xffffffffffffffff,  // 2^-804, 2^-803
    0xffffffffffffffff, 0xaab37fd7d8f58179,  // 2^-802, 2^-801
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-800, 2^-799
    0xd5605fcdcf32e1d7, 0xffffffffffffffff,  // 2^-798, 2^-797
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-796, 2^-795
    0x855c3be0a17fcd27, 0xffffffffffffffff,  // 2^-794, 2^-793
    0xffffffffffffffff, 0xa6b34ad8c9dfc070,  // 2^-792, 2^-791
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-790, 2^-789
    0xd0601d8efc57b08c, 0xffffffffffffffff,  // 2^-788, 2^-787
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-786, 2^-785
    0x823c12795db6ce58, 0xffffffffffffffff,  // 2^-784, 2^-783
    0xffffffffffffffff, 0xa2cb1717b52481ee,  // 2^-782, 2^-781
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-780, 2^-779
    0xcb7ddcdda26da269, 0xffffffffffffffff,  // 2^-778, 2^-777
    0xffffffffffffffff, 0xfe5d54150b090b03,  // 2^-776, 2^-775
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-774, 2^-773
    0xffffffffffffffff, 0x9efa548d26e5a6e2,  // 2^-772, 2^-771
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-770, 2^-769
    0xc6b8e9b0709f109b, 0xffffffffffffffff,  // 2^-768, 2^-767
    0xffffffffffffffff, 0xf867241c8cc6d4c1,  // 2^-766, 2^-765
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-764, 2^-763
    0xffffffffffffffff, 0x9b407691d7fc44f9,  // 2^-762, 2^-761
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-760, 2^-759
    0xc21094364dfb5637, 0xffffffffffffffff,  // 2^-758, 2^-757
    0xffffffffffffffff, 0xf294b943e17a2bc5,  // 2^-756, 2^-755
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-754, 2^-753
    0xffffffffffffffff, 0x979cf3ca6cec5b5b,  // 2^-752, 2^-751
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-750, 2^-749
    0xbd8430bd08277232, 0xffffffffffffffff,  // 2^-748, 2^-747
    0xffffffffffffffff, 0xece53cec4a314ebe,  // 2^-746, 2^-745
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-744, 2^-743
    0xffffffffffffffff, 0x940f4613ae5ed137,  // 2^-742, 2^-741
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-740, 2^-739
    0xb913179899f68585, 0xffffffffffffffff,  // 2^-738, 2^-737
    0xffffffffffffffff, 0xe757dd7ec07426e6,  // 2^-736, 2^-735
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-734, 2^-733
    0xffffffffffffffff, 0x9096ea6f38489850,  // 2^-732, 2^-731
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-730, 2^-729
    0xb4bca50b065abe64, 0xffffffffffffffff,  // 2^-728, 2^-727
    0xffffffffffffffff, 0xe1ebce4dc7f16dfc,  // 2^-726, 2^-725
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-724, 2^-723
    0xffffffffffffffff, 0x8d3360f09cf6e4be,  // 2^-722, 2^-721
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-720, 2^-719
    0xb080392cc4349ded, 0xffffffffffffffff,  // 2^-718, 2^-717
    0xffffffffffffffff, 0xdca04777f541c568,  // 2^-716, 2^-715
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-714, 2^-713
    0xffffffffffffffff, 0x89e42caaf9491b61,  // 2^-712, 2^-711
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-710, 2^-709
    0xac5d37d5b79b623a, 0xffffffffffffffff,  // 2^-708, 2^-707
    0xffffffffffffffff, 0xd77485cb25823ac8,  // 2^-706, 2^-705
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-704, 2^-703
    0xffffffffffffffff, 0x86a8d39ef77164bd,  // 2^-702, 2^-701
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-700, 2^-699
    0xa8530886b54dbdec, 0xffffffffffffffff,  // 2^-698, 2^-697
    0xffffffffffffffff, 0xd267caa862a12d67,  // 2^-696, 2^-695
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-694, 2^-693
    0xffffffffffffffff, 0x8380dea93da4bc61,  // 2^-692, 2^-691
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-690, 2^-689
    0xa46116538d0deb79, 0xffffffffffffffff,  // 2^-688, 2^-687
    0xffffffffffffffff, 0xcd795be870516657,  // 2^-686, 2^-685
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-684, 2^-683
    0xffffffffffffffff, 0x806bd9714632dff7,  // 2^-682, 2^-681
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-680, 2^-679
    0xa086cfcd97bf97f4, 0xffffffffffffffff,  // 2^-678, 2^-677
    0xffffffffffffffff, 0xc8a883c0fdaf7df1,  // 2^-676, 2^-675
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-674, 2^-673
    0xfad2a4b13d1b5d6d, 0xffffffffffffffff,  // 2^-672, 2^-671
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-670, 2^-669
    0x9cc3a6eec6311a64, 0xffffffffffffffff,  // 2^-668, 2^-667
    0xffffffffffffffff, 0xc3f490aa77bd60fd,  // 2^-666, 2^-665
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-664, 2^-663
    0xf4f1b4d515acb93c, 0xffffffffffffffff,  // 2^-662, 2^-661
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-660, 2^-659
    0x991711052d8bf3c6, 0xffffffffffffffff,  // 2^-658, 2^-657
    0xffffffffffffffff, 0xbf5cd54678eef0b7,  // 2^-656, 2^-655
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-654, 2^-653
    0xef340a98172aace5, 0xffffffffffffffff,  // 2^-652, 2^-651
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-650, 2^-649
    0x9580869f0e7aac0f, 0xffffffffffffffff,  // 2^-648, 2^-647
    0xffffffffffffffff, 0xbae0a846d2195713,  // 2^-646, 2^-645
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-644, 2^-643
    0xe998d258869facd8, 0xffffffffffffffff,  // 2^-642, 2^-641
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-640, 2^-639
    0x91ff83775423cc07, 0xffffffffffffffff,  // 2^-638, 2^-637
    0xffffffffffffffff, 0xb67f6455292cbf09,  // 2^-636, 2^-635
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-634, 2^-633
    0xe41f3d6a7377eecb, 0xffffffffffffffff,  // 2^-632, 2^-631
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-630, 2^-629
    0x8e938662882af53f, 0xffffffffffffffff,  // 2^-628, 2^-627
    0xffffffffffffffff, 0xb23867fb2a35b28e,  // 2^-626, 2^-625
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-624, 2^-623
    0xdec681f9f4c31f32, 0xffffffffffffffff,  // 2^-622, 2^-621
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-620, 2^-619
    0x8b3c113c38f9f37f, 0xffffffffffffffff,  // 2^-618, 2^-617
    0xffffffffffffffff, 0xae0b158b4738705f,  // 2^-616, 2^-615
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-614, 2^-613
    0xd98ddaee19068c77, 0xffffffffffffffff,  // 2^-612, 2^-611
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-610, 2^-609
    0x87f8a8d4cfa417ca, 0xffffffffffffffff,  // 2^-608, 2^-607
    0xffffffffffffffff, 0xa9f6d30a038d1dbd,  // 2^-606, 2^-605
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-604, 2^-603
    0xd47487cc8470652c, 0xffffffffffffffff,  // 2^-602, 2^-601
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-600, 2^-599
    0x84c8d4dfd2c63f3c, 0xffffffffffffffff,  // 2^-598, 2^-597
    0xffffffffffffffff, 0xa5fb0a17c777cf0a,  // 2^-596, 2^-595
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-594, 2^-593
    0xcf79cc9db955c2cd, 0xffffffffffffffff,  // 2^-592, 2^-591
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-590, 2^-589
    0x81ac1fe293d599c0, 0xffffffffffffffff,  // 2^-588, 2^-587
    0xffffffffffffffff, 0xa21727db38cb0030,  // 2^-586, 2^-585
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-584, 2^-583
    0xca9cf1d206fdc03c, 0xffffffffffffffff,  // 2^-582, 2^-581
    0xffffffffffffffff, 0xfd442e4688bd304b,  // 2^-580, 2^-579
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-578, 2^-577
    0xffffffffffffffff, 0x9e4a9cec15763e2f,  // 2^-576, 2^-575
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-574, 2^-573
    0xc5dd44271ad3cdbb, 0xffffffffffffffff,  // 2^-572, 2^-571
    0xffffffffffffffff, 0xf7549530e188c129,  // 2^-570, 2^-569
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-568, 2^-567
    0xffffffffffffffff, 0x9a94dd3e8cf578ba,  // 2^-566, 2^-565
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-564, 2^-563
    0xc13a148e3032d6e8, 0xffffffffffffffff,  // 2^-562, 2^-561
    0xffffffffffffffff, 0xf18899b1bc3f8ca2,  // 2^-560, 2^-559
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-558, 2^-557
    0xffffffffffffffff, 0x96f5600f15a7b7e6,  // 2^-556, 2^-555
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-554, 2^-553
    0xbcb2b812db11a5df, 0xffffffffffffffff,  // 2^-552, 2^-551
    0xffffffffffffffff, 0xebdf661791d60f57,  // 2^-550, 2^-549
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-548, 2^-547
    0xffffffffffffffff, 0x936b9fcebb25c996,  // 2^-546, 2^-545
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-544, 2^-543
    0xb84687c269ef3bfc, 0xffffffffffffffff,  // 2^-542, 2^-541
    0xffffffffffffffff, 0xe65829b3046b0afb,  // 2^-540, 2^-539
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-538, 2^-537
    0xffffffffffffffff, 0x8ff71a0fe2c2e6dd,  // 2^-536, 2^-535
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-534, 2^-533
    0xb3f4e093db73a094, 0xffffffffffffffff,  // 2^-532, 2^-531
    0xffffffffffffffff, 0xe0f218b8d25088b9,  // 2^-530, 2^-529
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-528, 2^-527
    0xffffffffffffffff, 0x8c974f7383725574,  // 2^-526, 2^-525
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-524, 2^-523
    0xafbd2350644eead0, 0xffffffffffffffff,  // 2^-522, 2^-521
    0xffffffffffffffff, 0xdbac6c247d62a584,  // 2^-520, 2^-519
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-518, 2^-517
    0xffffffffffffffff, 0x894bc396ce5da773,  // 2^-516, 2^-515
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-514, 2^-513
    0xab9eb47c81f51150, 0xffffffffffffffff,  // 2^-512, 2^-511
    0xffffffffffffffff, 0xd686619ba27255a3,  // 2^-510, 2^-509
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-508, 2^-507
    0xffffffffffffffff, 0x8613fd0145877586,  // 2^-506, 2^-505
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-504, 2^-503
    0xa798fc4196e952e8, 0xffffffffffffffff,  // 2^-502, 2^-501
    0xffffffffffffffff, 0xd17f3b51fca3a7a1,  // 2^-500, 2^-499
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-498, 2^-497
    0xffffffffffffffff, 0x82ef85133de648c5,  // 2^-496, 2^-495
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-494, 2^-493
    0xa3ab66580d5fdaf6, 0xffffffffffffffff,  // 2^-492, 2^-491
    0xffffffffffffffff, 0xcc963fee10b7d1b4,  // 2^-490, 2^-489
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-488, 2^-487
    0xffbbcfe994e5c620, 0xffffffffffffffff,  // 2^-486, 2^-485
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-484, 2^-483
    0x9fd561f1fd0f9bd4, 0xffffffffffffffff,  // 2^-482, 2^-481
    0xffffffffffffffff, 0xc7caba6e7c5382c9,  // 2^-480, 2^-479
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-478, 2^-477
    0xf9bd690a1b68637c, 0xffffffffffffffff,  // 2^-476, 2^-475
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-474, 2^-473
    0x9c1661a651213e2e, 0xffffffffffffffff,  // 2^-472, 2^-471
    0xffffffffffffffff, 0xc31bfa0fe5698db9,  // 2^-470, 2^-469
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-468, 2^-467
    0xf3e2f893dec3f127, 0xffffffffffffffff,  // 2^-466, 2^-465
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-464, 2^-463
    0x986ddb5c6b3a76b8, 0xffffffffffffffff,  // 2^-462, 2^-461
    0xffffffffffffffff, 0xbe89523386091466,  // 2^-460, 2^-459
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-458, 2^-457
    0xee2ba6c0678b5980, 0xffffffffffffffff,  // 2^-456, 2^-455
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-454, 2^-453
    0x94db483840b717f0, 0xffffffffffffffff,  // 2^-452, 2^-451
    0xffffffffffffffff, 0xba121a4650e4ddec,  // 2^-450, 2^-449
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-448, 2^-447
    0xe896a0d7e51e1567, 0xffffffffffffffff,  // 2^-446, 2^-445
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-444, 2^-443
    0x915e2486ef32cd61, 0xffffffffffffffff,  // 2^-442, 2^-441
    0xffffffffffffffff, 0xb5b5ada8aaff80b9,  // 2^-440, 2^-439
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-438, 2^-437
    0xe3231912d5bf60e7, 0xffffffffffffffff,  // 2^-436, 2^-435
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-434, 2^-433
    0x8df5efabc5979c90, 0xffffffffffffffff,  // 2^-432, 2^-431
    0xffffffffffffffff, 0xb1736b96b6fd83b4,  // 2^-430, 2^-429
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-428, 2^-427
    0xddd0467c64bce4a1, 0xffffffffffffffff,  // 2^-426, 2^-425
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-424, 2^-423
    0x8aa22c0dbef60ee5, 0xffffffffffffffff,  // 2^-422, 2^-421
    0xffffffffffffffff, 0xad4ab7112eb3929e,  // 2^-420, 2^-419
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-418, 2^-417
    0xd89d64d57a607745, 0xffffffffffffffff,  // 2^-416, 2^-415
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-414, 2^-413
    0x87625f056c7c4a8c, 0xffffffffffffffff,  // 2^-412, 2^-411
    0xffffffffffffffff, 0xa93af6c6c79b5d2e,  // 2^-410, 2^-409
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-408, 2^-407
    0xd389b4787982347a, 0xffffffffffffffff,  // 2^-406, 2^-405
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-404, 2^-403
    0x843610cb4bf160cc, 0xffffffffffffffff,  // 2^-402, 2^-401
    0xffffffffffffffff, 0xa54394fe1eedb8ff,  // 2^-400, 2^-399
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-398, 2^-397
    0xce947a3da6a9273f, 0xffffffffffffffff,  // 2^-396, 2^-395
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-394, 2^-393
    0x811ccc668829b888, 0xffffffffffffffff,  // 2^-392, 2^-391
    0xffffffffffffffff, 0xa163ff802a3426a9,  // 2^-390, 2^-389
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-388, 2^-387
    0xc9bcff6034c13053, 0xffffffffffffffff,  // 2^-386, 2^-385
    0xffffffffffffffff, 0xfc2c3f3841f17c68,  // 2^-384, 2^-383
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-382, 2^-381
    0xffffffffffffffff, 0x9d9ba7832936edc1,  // 2^-380, 2^-379
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-378, 2^-377
    0xc5029163f384a932, 0xffffffffffffffff,  // 2^-376, 2^-375
    0xffffffffffffffff, 0xf64335bcf065d37e,  // 2^-374, 2^-373
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-372, 2^-371
    0xffffffffffffffff, 0x99ea0196163fa42f,  // 2^-370, 2^-369
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-368, 2^-367
    0xc06481fb9bcf8d3a, 0xffffffffffffffff,  // 2^-366, 2^-365
    0xffffffffffffffff, 0xf07da27a82c37089,  // 2^-364, 2^-363
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-362, 2^-361
    0xffffffffffffffff, 0x964e858c91ba2656,  // 2^-360, 2^-359
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-358, 2^-357
    0xbbe226efb628afeb, 0xffffffffffffffff,  // 2^-356, 2^-355
    0xffffffffffffffff, 0xeadab0aba3b2dbe6,  // 2^-354, 2^-353
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-352, 2^-351
    0xffffffffffffffff, 0x92c8ae6b464fc970,  // 2^-350, 2^-349
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-348, 2^-347
    0xb77ada0617e3bbcc, 0xffffffffffffffff,  // 2^-346, 2^-345
    0xffffffffffffffff, 0xe55990879ddcaabe,  // 2^-344, 2^-343
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-342, 2^-341
    0xffffffffffffffff, 0x8f57fa54c2a9eab7,  // 2^-340, 2^-339
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-338, 2^-337
    0xb32df8e9f3546565, 0xffffffffffffffff,  // 2^-336, 2^-335
    0xffffffffffffffff, 0xdff9772470297ebe,  // 2^-334, 2^-333
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-332, 2^-331
    0xffffffffffffffff, 0x8bfbea76c619ef37,  // 2^-330, 2^-329
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-328, 2^-327
    0xaefae51477a06b04, 0xffffffffffffffff,  // 2^-326, 2^-325
    0xffffffffffffffff, 0xdab99e59958885c5,  // 2^-324, 2^-323
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-322, 2^-321
    0xffffffffffffffff, 0x88b402f7fd75539c,  // 2^-320, 2^-319
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-318, 2^-317
    0xaae103b5fcd2a882, 0xffffffffffffffff,  // 2^-316, 2^-315
    0xffffffffffffffff, 0xd59944a37c0752a3,  // 2^-314, 2^-313
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-312, 2^-311
    0xffffffffffffffff, 0x857fcae62d8493a6,  // 2^-310, 2^-309
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-308, 2^-307
    0xa6dfbd9fb8e5b88f, 0xffffffffffffffff,  // 2^-306, 2^-305
    0xffffffffffffffff, 0xd097ad07a71f26b3,  // 2^-304, 2^-303
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-302, 2^-301
    0xffffffffffffffff, 0x825ecc24c8737830,  // 2^-300, 2^-299
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-298, 2^-297
    0xa2f67f2dfa90563c, 0xffffffffffffffff,  // 2^-296, 2^-295
    0xffffffffffffffff, 0xcbb41ef979346bcb,  // 2^-294, 2^-293
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-292, 2^-291
    0xfea126b7d78186bd, 0xffffffffffffffff,  // 2^-290, 2^-289
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-288, 2^-287
    0x9f24b832e6b0f437, 0xffffffffffffffff,  // 2^-286, 2^-285
    0xffffffffffffffff, 0xc6ede63fa05d3144,  // 2^-284, 2^-283
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-282, 2^-281
    0xf8a95fcf88747d95, 0xffffffffffffffff,  // 2^-280, 2^-279
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-278, 2^-277
    0x9b69dbe1b548ce7d, 0xffffffffffffffff,  // 2^-276, 2^-275
    0xffffffffffffffff, 0xc24452da229b021c,  // 2^-274, 2^-273
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-272, 2^-271
    0xf2d56790ab41c2a3, 0xffffffffffffffff,  // 2^-270, 2^-269
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-268, 2^-267
    0x97c560ba6b0919a6, 0xffffffffffffffff,  // 2^-266, 2^-265
    0xffffffffffffffff, 0xbdb6b8e905cb6010,  // 2^-264, 2^-263
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-262, 2^-261
    0xed246723473e3814, 0xffffffffffffffff,  // 2^-260, 2^-259
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-258, 2^-257
    0x9436c0760c86e30c, 0xffffffffffffffff,  // 2^-256, 2^-255
    0xffffffffffffffff, 0xb94470938fa89bcf,  // 2^-254, 2^-253
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-252, 2^-251
    0xe7958cb87392c2c3, 0xffffffffffffffff,  // 2^-250, 2^-249
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-248, 2^-247
    0x90bd77f3483bb9ba, 0xffffffffffffffff,  // 2^-246, 2^-245
    0xffffffffffffffff, 0xb4ecd5f01a4aa829,  // 2^-244, 2^-243
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-242, 2^-241
    0xe2280b6c20dd5233, 0xffffffffffffffff,  // 2^-240, 2^-239
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-238, 2^-237
    0x8d590723948a5360, 0xffffffffffffffff,  // 2^-236, 2^-235
    0xffffffffffffffff, 0xb0af48ec79ace838,  // 2^-234, 2^-233
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-232, 2^-231
    0xdcdb1b2798182245, 0xffffffffffffffff,  // 2^-230, 2^-229
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-228, 2^-227
    0x8a08f0f8bf0f156c, 0xffffffffffffffff,  // 2^-226, 2^-225
    0xffffffffffffffff, 0xac8b2d36eed2dac6,  // 2^-224, 2^-223
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-222, 2^-221
    0xd7adf884aa879178, 0xffffffffffffffff,  // 2^-220, 2^-219
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-218, 2^-217
    0x86ccbb52ea94baeb, 0xffffffffffffffff,  // 2^-216, 2^-215
    0xffffffffffffffff, 0xa87fea27a539e9a6,  // 2^-214, 2^-213
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-212, 2^-211
    0xd29fe4b18e88640f, 0xffffffffffffffff,  // 2^-210, 2^-209
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-208, 2^-207
    0x83a3eeeef9153e8a, 0xffffffffffffffff,  // 2^-206, 2^-205
    0xffffffffffffffff, 0xa48ceaaab75a8e2c,  // 2^-204, 2^-203
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-202, 2^-201
    0xcdb02555653131b7, 0xffffffffffffffff,  // 2^-200, 2^-199
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-198, 2^-197
    0x808e17555f3ebf12, 0xffffffffffffffff,  // 2^-196, 2^-195
    0xffffffffffffffff, 0xa0b19d2ab70e6ed7,  // 2^-194, 2^-193
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-192, 2^-191
    0xc8de047564d20a8c, 0xffffffffffffffff,  // 2^-190, 2^-189
    0xffffffffffffffff, 0xfb158592be068d2f,  // 2^-188, 2^-187
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-186, 2^-185
    0xffffffffffffffff, 0x9ced737bb6c4183e,  // 2^-184, 2^-183
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-182, 2^-181
    0xc428d05aa4751e4d, 0xffffffffffffffff,  // 2^-180, 2^-179
    0xffffffffffffffff, 0xf53304714d9265e0,  // 2^-178, 2^-177
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-176, 2^-175
    0xffffffffffffffff, 0x993fe2c6d07b7fac,  // 2^-174, 2^-173
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-172, 2^-171
    0xbf8fdb78849a5f97, 0xffffffffffffffff,  // 2^-170, 2^-169
    0xffffffffffffffff, 0xef73d256a5c0f77d,  // 2^-168, 2^-167
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-166, 2^-165
    0xffffffffffffffff, 0x95a8637627989aae,  // 2^-164, 2^-163
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-162, 2^-161
    0xbb127c53b17ec15a, 0xffffffffffffffff,  // 2^-160, 2^-159
    0xffffffffffffffff, 0xe9d71b689dde71b0,  // 2^-158, 2^-157
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-156, 2^-155
    0xffffffffffffffff, 0x9226712162ab070e,  // 2^-154, 2^-153
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-152, 2^-151
    0xb6b00d69bb55c8d2, 0xffffffffffffffff,  // 2^-150, 2^-149
    0xffffffffffffffff, 0xe45c10c42a2b3b06,  // 2^-148, 2^-147
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-146, 2^-145
    0xffffffffffffffff, 0x8eb98a7a9a5b04e4,  // 2^-144, 2^-143
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-142, 2^-141
    0xb267ed1940f1c61d, 0xffffffffffffffff,  // 2^-140, 2^-139
    0xffffffffffffffff, 0xdf01e85f912e37a4,  // 2^-138, 2^-137
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-136, 2^-135
    0xffffffffffffffff, 0x8b61313bbabce2c7,  // 2^-134, 2^-133
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-132, 2^-131
    0xae397d8aa96c1b78, 0xffffffffffffffff,  // 2^-130, 2^-129
    0xffffffffffffffff, 0xd9c7dced53c72256,  // 2^-128, 2^-127
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-126, 2^-125
    0xffffffffffffffff, 0x881cea14545c7576,  // 2^-124, 2^-123
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-122, 2^-121
    0xaa242499697392d3, 0xffffffffffffffff,  // 2^-120, 2^-119
    0xffffffffffffffff, 0xd4ad2dbfc3d07788,  // 2^-118, 2^-117
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-116, 2^-115
    0xffffffffffffffff, 0x84ec3c97da624ab5,  // 2^-114, 2^-113
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-112, 2^-111
    0xa6274bbdd0fadd62, 0xffffffffffffffff,  // 2^-110, 2^-109
    0xffffffffffffffff, 0xcfb11ead453994bb,  // 2^-108, 2^-107
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-106, 2^-105
    0xffffffffffffffff, 0x81ceb32c4b43fcf5,  // 2^-104, 2^-103
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-102, 2^-101
    0xa2425ff75e14fc32, 0xffffffffffffffff,  // 2^-100, 2^-99
    0xffffffffffffffff, 0xcad2f7f5359a3b3f,  // 2^-98, 2^-97
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-96, 2^-95
    0xfd87b5f28300ca0e, 0xffffffffffffffff,  // 2^-94, 2^-93
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-92, 2^-91
    0x9e74d1b791e07e49, 0xffffffffffffffff,  // 2^-90, 2^-89
    0xffffffffffffffff, 0xc612062576589ddb,  // 2^-88, 2^-87
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-86, 2^-85
    0xf79687aed3eec552, 0xffffffffffffffff,  // 2^-84, 2^-83
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-82, 2^-81
    0x9abe14cd44753b53, 0xffffffffffffffff,  // 2^-80, 2^-79
    0xffffffffffffffff, 0xc16d9a0095928a28,  // 2^-78, 2^-77
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-76, 2^-75
    0xf1c90080baf72cb2, 0xffffffffffffffff,  // 2^-74, 2^-73
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-72, 2^-71
    0x971da05074da7bef, 0xffffffffffffffff,  // 2^-70, 2^-69
    0xffffffffffffffff, 0xbce5086492111aeb,  // 2^-68, 2^-67
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-66, 2^-65
    0xec1e4a7db69561a6, 0xffffffffffffffff,  // 2^-64, 2^-63
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-62, 2^-61
    0x9392ee8e921d5d08, 0xffffffffffffffff,  // 2^-60, 2^-59
    0xffffffffffffffff, 0xb877aa3236a4b44a,  // 2^-58, 2^-57
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-56, 2^-55
    0xe69594bec44de15c, 0xffffffffffffffff,  // 2^-54, 2^-53
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-52, 2^-51
    0x901d7cf73ab0acda, 0xffffffffffffffff,  // 2^-50, 2^-49
    0xffffffffffffffff, 0xb424dc35095cd810,  // 2^-48, 2^-47
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-46, 2^-45
    0xe12e13424bb40e14, 0xffffffffffffffff,  // 2^-44, 2^-43
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-42, 2^-41
    0x8cbccc096f5088cc, 0xffffffffffffffff,  // 2^-40, 2^-39
    0xffffffffffffffff, 0xafebff0bcb24aaff,  // 2^-38, 2^-37
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-36, 2^-35
    0xdbe6fecebdedd5bf, 0xffffffffffffffff,  // 2^-34, 2^-33
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-32, 2^-31
    0x89705f4136b4a598, 0xffffffffffffffff,  // 2^-30, 2^-29
    0xffffffffffffffff, 0xabcc77118461cefd,  // 2^-28, 2^-27
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-26, 2^-25
    0xd6bf94d5e57a42bd, 0xffffffffffffffff,  // 2^-24, 2^-23
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-22, 2^-21
    0x8637bd05af6c69b6, 0xffffffffffffffff,  // 2^-20, 2^-19
    0xffffffffffffffff, 0xa7c5ac471b478424,  // 2^-18, 2^-17
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-16, 2^-15
    0xd1b71758e219652c, 0xffffffffffffffff,  // 2^-14, 2^-13
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-12, 2^-11
    0x83126e978d4fdf3c, 0xffffffffffffffff,  // 2^-10, 2^-9
    0xffffffffffffffff, 0xa3d70a3d70a3d70b,  // 2^-8, 2^-7
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-6, 2^-5
    0xcccccccccccccccd, 0xffffffffffffffff,  // 2^-4, 2^-3
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^-2, 2^-1
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^0, 2^1
    0xffffffffffffffff, 0xa000000000000000,  // 2^2, 2^3
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^4, 2^5
    0xc800000000000000, 0xffffffffffffffff,  // 2^6, 2^7
    0xffffffffffffffff, 0xfa00000000000000,  // 2^8, 2^9
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^10, 2^11
    0xffffffffffffffff, 0x9c40000000000000,  // 2^12, 2^13
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^14, 2^15
    0xc350000000000000, 0xffffffffffffffff,  // 2^16, 2^17
    0xffffffffffffffff, 0xf424000000000000,  // 2^18, 2^19
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^20, 2^21
    0xffffffffffffffff, 0x9896800000000000,  // 2^22, 2^23
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^24, 2^25
    0xbebc200000000000, 0xffffffffffffffff,  // 2^26, 2^27
    0xffffffffffffffff, 0xee6b280000000000,  // 2^28, 2^29
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^30, 2^31
    0xffffffffffffffff, 0x9502f90000000000,  // 2^32, 2^33
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^34, 2^35
    0xba43b74000000000, 0xffffffffffffffff,  // 2^36, 2^37
    0xffffffffffffffff, 0xe8d4a51000000000,  // 2^38, 2^39
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^40, 2^41
    0xffffffffffffffff, 0x9184e72a00000000,  // 2^42, 2^43
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^44, 2^45
    0xb5e620f480000000, 0xffffffffffffffff,  // 2^46, 2^47
    0xffffffffffffffff, 0xe35fa931a0000000,  // 2^48, 2^49
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^50, 2^51
    0xffffffffffffffff, 0x8e1bc9bf04000000,  // 2^52, 2^53
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^54, 2^55
    0xb1a2bc2ec5000000, 0xffffffffffffffff,  // 2^56, 2^57
    0xffffffffffffffff, 0xde0b6b3a76400000,  // 2^58, 2^59
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^60, 2^61
    0xffffffffffffffff, 0x8ac7230489e80000,  // 2^62, 2^63
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^64, 2^65
    0xad78ebc5ac620000, 0xffffffffffffffff,  // 2^66, 2^67
    0xffffffffffffffff, 0xd8d726b7177a8000,  // 2^68, 2^69
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^70, 2^71
    0xffffffffffffffff, 0x878678326eac9000,  // 2^72, 2^73
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^74, 2^75
    0xa968163f0a57b400, 0xffffffffffffffff,  // 2^76, 2^77
    0xffffffffffffffff, 0xd3c21bcecceda100,  // 2^78, 2^79
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^80, 2^81
    0xffffffffffffffff, 0x84595161401484a0,  // 2^82, 2^83
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^84, 2^85
    0xa56fa5b99019a5c8, 0xffffffffffffffff,  // 2^86, 2^87
    0xffffffffffffffff, 0xcecb8f27f4200f3a,  // 2^88, 2^89
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^90, 2^91
    0xffffffffffffffff, 0x813f3978f8940985,  // 2^92, 2^93
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^94, 2^95
    0xa18f07d736b90be6, 0xffffffffffffffff,  // 2^96, 2^97
    0xffffffffffffffff, 0xc9f2c9cd04674edf,  // 2^98, 2^99
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^100, 2^101
    0xfc6f7c4045812297, 0xffffffffffffffff,  // 2^102, 2^103
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^104, 2^105
    0x9dc5ada82b70b59e, 0xffffffffffffffff,  // 2^106, 2^107
    0xffffffffffffffff, 0xc5371912364ce306,  // 2^108, 2^109
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^110, 2^111
    0xf684df56c3e01bc7, 0xffffffffffffffff,  // 2^112, 2^113
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^114, 2^115
    0x9a130b963a6c115d, 0xffffffffffffffff,  // 2^116, 2^117
    0xffffffffffffffff, 0xc097ce7bc90715b4,  // 2^118, 2^119
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^120, 2^121
    0xf0bdc21abb48db21, 0xffffffffffffffff,  // 2^122, 2^123
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^124, 2^125
    0x96769950b50d88f5, 0xffffffffffffffff,  // 2^126, 2^127
    0xffffffffffffffff, 0xbc143fa4e250eb32,  // 2^128, 2^129
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^130, 2^131
    0xeb194f8e1ae525fe, 0xffffffffffffffff,  // 2^132, 2^133
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^134, 2^135
    0x92efd1b8d0cf37bf, 0xffffffffffffffff,  // 2^136, 2^137
    0xffffffffffffffff, 0xb7abc627050305ae,  // 2^138, 2^139
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^140, 2^141
    0xe596b7b0c643c71a, 0xffffffffffffffff,  // 2^142, 2^143
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^144, 2^145
    0x8f7e32ce7bea5c70, 0xffffffffffffffff,  // 2^146, 2^147
    0xffffffffffffffff, 0xb35dbf821ae4f38c,  // 2^148, 2^149
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^150, 2^151
    0xe0352f62a19e306f, 0xffffffffffffffff,  // 2^152, 2^153
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^154, 2^155
    0x8c213d9da502de46, 0xffffffffffffffff,  // 2^156, 2^157
    0xffffffffffffffff, 0xaf298d050e4395d7,  // 2^158, 2^159
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^160, 2^161
    0xdaf3f04651d47b4d, 0xffffffffffffffff,  // 2^162, 2^163
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^164, 2^165
    0x88d8762bf324cd10, 0xffffffffffffffff,  // 2^166, 2^167
    0xffffffffffffffff, 0xab0e93b6efee0054,  // 2^168, 2^169
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^170, 2^171
    0xd5d238a4abe98069, 0xffffffffffffffff,  // 2^172, 2^173
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^174, 2^175
    0x85a36366eb71f042, 0xffffffffffffffff,  // 2^176, 2^177
    0xffffffffffffffff, 0xa70c3c40a64e6c52,  // 2^178, 2^179
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^180, 2^181
    0xd0cf4b50cfe20766, 0xffffffffffffffff,  // 2^182, 2^183
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^184, 2^185
    0x82818f1281ed44a0, 0xffffffffffffffff,  // 2^186, 2^187
    0xffffffffffffffff, 0xa321f2d7226895c8,  // 2^188, 2^189
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^190, 2^191
    0xcbea6f8ceb02bb3a, 0xffffffffffffffff,  // 2^192, 2^193
    0xffffffffffffffff, 0xfee50b7025c36a09,  // 2^194, 2^195
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^196, 2^197
    0xffffffffffffffff, 0x9f4f2726179a2246,  // 2^198, 2^199
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^200, 2^201
    0xc722f0ef9d80aad7, 0xffffffffffffffff,  // 2^202, 2^203
    0xffffffffffffffff, 0xf8ebad2b84e0d58c,  // 2^204, 2^205
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^206, 2^207
    0xffffffffffffffff, 0x9b934c3b330c8578,  // 2^208, 2^209
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^210, 2^211
    0xc2781f49ffcfa6d6, 0xffffffffffffffff,  // 2^212, 2^213
    0xffffffffffffffff, 0xf316271c7fc3908b,  // 2^214, 2^215
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^216, 2^217
    0xffffffffffffffff, 0x97edd871cfda3a57,  // 2^218, 2^219
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^220, 2^221
    0xbde94e8e43d0c8ed, 0xffffffffffffffff,  // 2^222, 2^223
    0xffffffffffffffff, 0xed63a231d4c4fb28,  // 2^224, 2^225
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^226, 2^227
    0xffffffffffffffff, 0x945e455f24fb1cf9,  // 2^228, 2^229
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^230, 2^231
    0xb975d6b6ee39e437, 0xffffffffffffffff,  // 2^232, 2^233
    0xffffffffffffffff, 0xe7d34c64a9c85d45,  // 2^234, 2^235
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^236, 2^237
    0xffffffffffffffff, 0x90e40fbeea1d3a4b,  // 2^238, 2^239
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^240, 2^241
    0xb51d13aea4a488de, 0xffffffffffffffff,  // 2^242, 2^243
    0xffffffffffffffff, 0xe264589a4dcdab15,  // 2^244, 2^245
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^246, 2^247
    0xffffffffffffffff, 0x8d7eb76070a08aed,  // 2^248, 2^249
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^250, 2^251
    0xb0de65388cc8ada9, 0xffffffffffffffff,  // 2^252, 2^253
    0xffffffffffffffff, 0xdd15fe86affad913,  // 2^254, 2^255
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^256, 2^257
    0xffffffffffffffff, 0x8a2dbf142dfcc7ac,  // 2^258, 2^259
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^260, 2^261
    0xacb92ed9397bf997, 0xffffffffffffffff,  // 2^262, 2^263
    0xffffffffffffffff, 0xd7e77a8f87daf7fc,  // 2^264, 2^265
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^266, 2^267
    0xffffffffffffffff, 0x86f0ac99b4e8dafe,  // 2^268, 2^269
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^270, 2^271
    0xa8acd7c0222311bd, 0xffffffffffffffff,  // 2^272, 2^273
    0xffffffffffffffff, 0xd2d80db02aabd62c,  // 2^274, 2^275
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^276, 2^277
    0xffffffffffffffff, 0x83c7088e1aab65dc,  // 2^278, 2^279
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^280, 2^281
    0xa4b8cab1a1563f53, 0xffffffffffffffff,  // 2^282, 2^283
    0xffffffffffffffff, 0xcde6fd5e09abcf27,  // 2^284, 2^285
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^286, 2^287
    0xffffffffffffffff, 0x80b05e5ac60b6179,  // 2^288, 2^289
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^290, 2^291
    0xa0dc75f1778e39d7, 0xffffffffffffffff,  // 2^292, 2^293
    0xffffffffffffffff, 0xc913936dd571c84d,  // 2^294, 2^295
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^296, 2^297
    0xfb5878494ace3a60, 0xffffffffffffffff,  // 2^298, 2^299
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^300, 2^301
    0x9d174b2dcec0e47c, 0xffffffffffffffff,  // 2^302, 2^303
    0xffffffffffffffff, 0xc45d1df942711d9b,  // 2^304, 2^305
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^306, 2^307
    0xf5746577930d6501, 0xffffffffffffffff,  // 2^308, 2^309
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^310, 2^311
    0x9968bf6abbe85f21, 0xffffffffffffffff,  // 2^312, 2^313
    0xffffffffffffffff, 0xbfc2ef456ae276e9,  // 2^314, 2^315
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^316, 2^317
    0xefb3ab16c59b14a3, 0xffffffffffffffff,  // 2^318, 2^319
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^320, 2^321
    0x95d04aee3b80ece6, 0xffffffffffffffff,  // 2^322, 2^323
    0xffffffffffffffff, 0xbb445da9ca612820,  // 2^324, 2^325
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^326, 2^327
    0xea1575143cf97227, 0xffffffffffffffff,  // 2^328, 2^329
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^330, 2^331
    0x924d692ca61be759, 0xffffffffffffffff,  // 2^332, 2^333
    0xffffffffffffffff, 0xb6e0c377cfa2e12f,  // 2^334, 2^335
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^336, 2^337
    0xe498f455c38b997b, 0xffffffffffffffff,  // 2^338, 2^339
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^340, 2^341
    0x8edf98b59a373fed, 0xffffffffffffffff,  // 2^342, 2^343
    0xffffffffffffffff, 0xb2977ee300c50fe8,  // 2^344, 2^345
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^346, 2^347
    0xdf3d5e9bc0f653e2, 0xffffffffffffffff,  // 2^348, 2^349
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^350, 2^351
    0x8b865b215899f46d, 0xffffffffffffffff,  // 2^352, 2^353
    0xffffffffffffffff, 0xae67f1e9aec07188,  // 2^354, 2^355
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^356, 2^357
    0xda01ee641a708dea, 0xffffffffffffffff,  // 2^358, 2^359
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^360, 2^361
    0x884134fe908658b3, 0xffffffffffffffff,  // 2^362, 2^363
    0xffffffffffffffff, 0xaa51823e34a7eedf,  // 2^364, 2^365
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^366, 2^367
    0xd4e5e2cdc1d1ea97, 0xffffffffffffffff,  // 2^368, 2^369
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^370, 2^371
    0x850fadc09923329f, 0xffffffffffffffff,  // 2^372, 2^373
    0xffffffffffffffff, 0xa6539930bf6bff46,  // 2^374, 2^375
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^376, 2^377
    0xcfe87f7cef46ff17, 0xffffffffffffffff,  // 2^378, 2^379
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^380, 2^381
    0x81f14fae158c5f6f, 0xffffffffffffffff,  // 2^382, 2^383
    0xffffffffffffffff, 0xa26da3999aef774a,  // 2^384, 2^385
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^386, 2^387
    0xcb090c8001ab551d, 0xffffffffffffffff,  // 2^388, 2^389
    0xffffffffffffffff, 0xfdcb4fa002162a64,  // 2^390, 2^391
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^392, 2^393
    0xffffffffffffffff, 0x9e9f11c4014dda7f,  // 2^394, 2^395
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^396, 2^397
    0xc646d63501a1511e, 0xffffffffffffffff,  // 2^398, 2^399
    0xffffffffffffffff, 0xf7d88bc24209a566,  // 2^400, 2^401
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^402, 2^403
    0xffffffffffffffff, 0x9ae7575969460760,  // 2^404, 2^405
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^406, 2^407
    0xc1a12d2fc3978938, 0xffffffffffffffff,  // 2^408, 2^409
    0xffffffffffffffff, 0xf209787bb47d6b85,  // 2^410, 2^411
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^412, 2^413
    0xffffffffffffffff, 0x9745eb4d50ce6333,  // 2^414, 2^415
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^416, 2^417
    0xbd176620a501fc00, 0xffffffffffffffff,  // 2^418, 2^419
    0xffffffffffffffff, 0xec5d3fa8ce427b00,  // 2^420, 2^421
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^422, 2^423
    0xffffffffffffffff, 0x93ba47c980e98ce0,  // 2^424, 2^425
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^426, 2^427
    0xb8a8d9bbe123f018, 0xffffffffffffffff,  // 2^428, 2^429
    0xffffffffffffffff, 0xe6d3102ad96cec1e,  // 2^430, 2^431
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^432, 2^433
    0xffffffffffffffff, 0x9043ea1ac7e41393,  // 2^434, 2^435
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^436, 2^437
    0xb454e4a179dd1878, 0xffffffffffffffff,  // 2^438, 2^439
    0xffffffffffffffff, 0xe16a1dc9d8545e95,  // 2^440, 2^441
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^442, 2^443
    0xffffffffffffffff, 0x8ce2529e2734bb1e,  // 2^444, 2^445
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^446, 2^447
    0xb01ae745b101e9e5, 0xffffffffffffffff,  // 2^448, 2^449
    0xffffffffffffffff, 0xdc21a1171d42645e,  // 2^450, 2^451
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^452, 2^453
    0xffffffffffffffff, 0x899504ae72497ebb,  // 2^454, 2^455
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^456, 2^457
    0xabfa45da0edbde6a, 0xffffffffffffffff,  // 2^458, 2^459
    0xffffffffffffffff, 0xd6f8d7509292d604,  // 2^460, 2^461
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^462, 2^463
    0xffffffffffffffff, 0x865b86925b9bc5c3,  // 2^464, 2^465
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^466, 2^467
    0xa7f26836f282b733, 0xffffffffffffffff,  // 2^468, 2^469
    0xffffffffffffffff, 0xd1ef0244af236500,  // 2^470, 2^471
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^472, 2^473
    0xffffffffffffffff, 0x8335616aed761f20,  // 2^474, 2^475
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^476, 2^477
    0xa402b9c5a8d3a6e8, 0xffffffffffffffff,  // 2^478, 2^479
    0xffffffffffffffff, 0xcd036837130890a2,  // 2^480, 2^481
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^482, 2^483
    0xffffffffffffffff, 0x802221226be55a65,  // 2^484, 2^485
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^486, 2^487
    0xa02aa96b06deb0fe, 0xffffffffffffffff,  // 2^488, 2^489
    0xffffffffffffffff, 0xc83553c5c8965d3e,  // 2^490, 2^491
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^492, 2^493
    0xfa42a8b73abbf48d, 0xffffffffffffffff,  // 2^494, 2^495
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^496, 2^497
    0x9c69a97284b578d8, 0xffffffffffffffff,  // 2^498, 2^499
    0xffffffffffffffff, 0xc38413cf25e2d70e,  // 2^500, 2^501
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^502, 2^503
    0xf46518c2ef5b8cd2, 0xffffffffffffffff,  // 2^504, 2^505
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^506, 2^507
    0x98bf2f79d5993803, 0xffffffffffffffff,  // 2^508, 2^509
    0xffffffffffffffff, 0xbeeefb584aff8604,  // 2^510, 2^511
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^512, 2^513
    0xeeaaba2e5dbf6785, 0xffffffffffffffff,  // 2^514, 2^515
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^516, 2^517
    0x952ab45cfa97a0b3, 0xffffffffffffffff,  // 2^518, 2^519
    0xffffffffffffffff, 0xba756174393d88e0,  // 2^520, 2^521
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^522, 2^523
    0xe912b9d1478ceb18, 0xffffffffffffffff,  // 2^524, 2^525
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^526, 2^527
    0x91abb422ccb812ef, 0xffffffffffffffff,  // 2^528, 2^529
    0xffffffffffffffff, 0xb616a12b7fe617ab,  // 2^530, 2^531
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^532, 2^533
    0xe39c49765fdf9d95, 0xffffffffffffffff,  // 2^534, 2^535
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^536, 2^537
    0x8e41ade9fbebc27e, 0xffffffffffffffff,  // 2^538, 2^539
    0xffffffffffffffff, 0xb1d219647ae6b31d,  // 2^540, 2^541
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^542, 2^543
    0xde469fbd99a05fe4, 0xffffffffffffffff,  // 2^544, 2^545
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^546, 2^547
    0x8aec23d680043bef, 0xffffffffffffffff,  // 2^548, 2^549
    0xffffffffffffffff, 0xada72ccc20054aea,  // 2^550, 2^551
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^552, 2^553
    0xd910f7ff28069da5, 0xffffffffffffffff,  // 2^554, 2^555
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^556, 2^557
    0x87aa9aff79042287, 0xffffffffffffffff,  // 2^558, 2^559
    0xffffffffffffffff, 0xa99541bf57452b29,  // 2^560, 2^561
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^562, 2^563
    0xd3fa922f2d1675f3, 0xffffffffffffffff,  // 2^564, 2^565
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^566, 2^567
    0x847c9b5d7c2e09b8, 0xffffffffffffffff,  // 2^568, 2^569
    0xffffffffffffffff, 0xa59bc234db398c26,  // 2^570, 2^571
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^572, 2^573
    0xcf02b2c21207ef2f, 0xffffffffffffffff,  // 2^574, 2^575
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^576, 2^577
    0x8161afb94b44f57e, 0xffffffffffffffff,  // 2^578, 2^579
    0xffffffffffffffff, 0xa1ba1ba79e1632dd,  // 2^580, 2^581
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^582, 2^583
    0xca28a291859bbf94, 0xffffffffffffffff,  // 2^584, 2^585
    0xffffffffffffffff, 0xfcb2cb35e702af79,  // 2^586, 2^587
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^588, 2^589
    0xffffffffffffffff, 0x9defbf01b061adac,  // 2^590, 2^591
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^592, 2^593
    0xc56baec21c7a1917, 0xffffffffffffffff,  // 2^594, 2^595
    0xffffffffffffffff, 0xf6c69a72a3989f5c,  // 2^596, 2^597
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^598, 2^599
    0xffffffffffffffff, 0x9a3c2087a63f639a,  // 2^600, 2^601
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^602, 2^603
    0xc0cb28a98fcf3c80, 0xffffffffffffffff,  // 2^604, 2^605
    0xffffffffffffffff, 0xf0fdf2d3f3c30ba0,  // 2^606, 2^607
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^608, 2^609
    0xffffffffffffffff, 0x969eb7c47859e744,  // 2^610, 2^611
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^612, 2^613
    0xbc4665b596706115, 0xffffffffffffffff,  // 2^614, 2^615
    0xffffffffffffffff, 0xeb57ff22fc0c795a,  // 2^616, 2^617
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^618, 2^619
    0xffffffffffffffff, 0x9316ff75dd87cbd9,  // 2^620, 2^621
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^622, 2^623
    0xb7dcbf5354e9becf, 0xffffffffffffffff,  // 2^624, 2^625
    0xffffffffffffffff, 0xe5d3ef282a242e82,  // 2^626, 2^627
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^628, 2^629
    0xffffffffffffffff, 0x8fa475791a569d11,  // 2^630, 2^631
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^632, 2^633
    0xb38d92d760ec4456, 0xffffffffffffffff,  // 2^634, 2^635
    0xffffffffffffffff, 0xe070f78d3927556b,  // 2^636, 2^637
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^638, 2^639
    0xffffffffffffffff, 0x8c469ab843b89563,  // 2^640, 2^641
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^642, 2^643
    0xaf58416654a6babc, 0xffffffffffffffff,  // 2^644, 2^645
    0xffffffffffffffff, 0xdb2e51bfe9d0696b,  // 2^646, 2^647
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^648, 2^649
    0xffffffffffffffff, 0x88fcf317f22241e3,  // 2^650, 2^651
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^652, 2^653
    0xab3c2fddeeaad25b, 0xffffffffffffffff,  // 2^654, 2^655
    0xffffffffffffffff, 0xd60b3bd56a5586f2,  // 2^656, 2^657
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^658, 2^659
    0xffffffffffffffff, 0x85c7056562757457,  // 2^660, 2^661
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^662, 2^663
    0xa738c6bebb12d16d, 0xffffffffffffffff,  // 2^664, 2^665
    0xffffffffffffffff, 0xd106f86e69d785c8,  // 2^666, 2^667
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^668, 2^669
    0xffffffffffffffff, 0x82a45b450226b39d,  // 2^670, 2^671
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^672, 2^673
    0xa34d721642b06085, 0xffffffffffffffff,  // 2^674, 2^675
    0xffffffffffffffff, 0xcc20ce9bd35c78a6,  // 2^676, 2^677
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^678, 2^679
    0xff290242c83396cf, 0xffffffffffffffff,  // 2^680, 2^681
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^682, 2^683
    0x9f79a169bd203e42, 0xffffffffffffffff,  // 2^684, 2^685
    0xffffffffffffffff, 0xc75809c42c684dd2,  // 2^686, 2^687
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^688, 2^689
    0xf92e0c3537826146, 0xffffffffffffffff,  // 2^690, 2^691
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^692, 2^693
    0x9bbcc7a142b17ccc, 0xffffffffffffffff,  // 2^694, 2^695
    0xffffffffffffffff, 0xc2abf989935ddbff,  // 2^696, 2^697
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^698, 2^699
    0xf356f7ebf83552ff, 0xffffffffffffffff,  // 2^700, 2^701
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^702, 2^703
    0x98165af37b2153df, 0xffffffffffffffff,  // 2^704, 2^705
    0xffffffffffffffff, 0xbe1bf1b059e9a8d7,  // 2^706, 2^707
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^708, 2^709
    0xeda2ee1c7064130d, 0xffffffffffffffff,  // 2^710, 2^711
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^712, 2^713
    0x9485d4d1c63e8be8, 0xffffffffffffffff,  // 2^714, 2^715
    0xffffffffffffffff, 0xb9a74a0637ce2ee2,  // 2^716, 2^717
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^718, 2^719
    0xe8111c87c5c1ba9a, 0xffffffffffffffff,  // 2^720, 2^721
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^722, 2^723
    0x910ab1d4db9914a1, 0xffffffffffffffff,  // 2^724, 2^725
    0xffffffffffffffff, 0xb54d5e4a127f59c9,  // 2^726, 2^727
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^728, 2^729
    0xe2a0b5dc971f303b, 0xffffffffffffffff,  // 2^730, 2^731
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^732, 2^733
    0x8da471a9de737e25, 0xffffffffffffffff,  // 2^734, 2^735
    0xffffffffffffffff, 0xb10d8e1456105dae,  // 2^736, 2^737
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^738, 2^739
    0xdd50f1996b947519, 0xffffffffffffffff,  // 2^740, 2^741
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^742, 2^743
    0x8a5296ffe33cc930, 0xffffffffffffffff,  // 2^744, 2^745
    0xffffffffffffffff, 0xace73cbfdc0bfb7c,  // 2^746, 2^747
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^748, 2^749
    0xd8210befd30efa5b, 0xffffffffffffffff,  // 2^750, 2^751
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^752, 2^753
    0x8714a775e3e95c79, 0xffffffffffffffff,  // 2^754, 2^755
    0xffffffffffffffff, 0xa8d9d1535ce3b397,  // 2^756, 2^757
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^758, 2^759
    0xd31045a8341ca07d, 0xffffffffffffffff,  // 2^760, 2^761
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^762, 2^763
    0x83ea2b892091e44e, 0xffffffffffffffff,  // 2^764, 2^765
    0xffffffffffffffff, 0xa4e4b66b68b65d61,  // 2^766, 2^767
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^768, 2^769
    0xce1de40642e3f4ba, 0xffffffffffffffff,  // 2^770, 2^771
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^772, 2^773
    0x80d2ae83e9ce78f4, 0xffffffffffffffff,  // 2^774, 2^775
    0xffffffffffffffff, 0xa1075a24e4421731,  // 2^776, 2^777
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^778, 2^779
    0xc94930ae1d529cfd, 0xffffffffffffffff,  // 2^780, 2^781
    0xffffffffffffffff, 0xfb9b7cd9a4a7443d,  // 2^782, 2^783
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^784, 2^785
    0xffffffffffffffff, 0x9d412e0806e88aa6,  // 2^786, 2^787
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^788, 2^789
    0xc491798a08a2ad4f, 0xffffffffffffffff,  // 2^790, 2^791
    0xffffffffffffffff, 0xf5b5d7ec8acb58a3,  // 2^792, 2^793
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^794, 2^795
    0xffffffffffffffff, 0x9991a6f3d6bf1766,  // 2^796, 2^797
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^798, 2^799
    0xbff610b0cc6edd40, 0xffffffffffffffff,  // 2^800, 2^801
    0xffffffffffffffff, 0xeff394dcff8a948f,  // 2^802, 2^803
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^804, 2^805
    0xffffffffffffffff, 0x95f83d0a1fb69cda,  // 2^806, 2^807
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^808, 2^809
    0xbb764c4ca7a44410, 0xffffffffffffffff,  // 2^810, 2^811
    0xffffffffffffffff, 0xea53df5fd18d5514,  // 2^812, 2^813
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^814, 2^815
    0xffffffffffffffff, 0x92746b9be2f8552d,  // 2^816, 2^817
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^818, 2^819
    0xb7118682dbb66a78, 0xffffffffffffffff,  // 2^820, 2^821
    0xffffffffffffffff, 0xe4d5e82392a40516,  // 2^822, 2^823
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^824, 2^825
    0xffffffffffffffff, 0x8f05b1163ba6832e,  // 2^826, 2^827
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^828, 2^829
    0xb2c71d5bca9023f9, 0xffffffffffffffff,  // 2^830, 2^831
    0xffffffffffffffff, 0xdf78e4b2bd342cf7,  // 2^832, 2^833
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^834, 2^835
    0xffffffffffffffff, 0x8bab8eefb6409c1b,  // 2^836, 2^837
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^838, 2^839
    0xae9672aba3d0c321, 0xffffffffffffffff,  // 2^840, 2^841
    0xffffffffffffffff, 0xda3c0f568cc4f3e9,  // 2^842, 2^843
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^844, 2^845
    0xffffffffffffffff, 0x8865899617fb1872,  // 2^846, 2^847
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^848, 2^849
    0xaa7eebfb9df9de8e, 0xffffffffffffffff,  // 2^850, 2^851
    0xffffffffffffffff, 0xd51ea6fa85785632,  // 2^852, 2^853
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^854, 2^855
    0xffffffffffffffff, 0x8533285c936b35df,  // 2^856, 2^857
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^858, 2^859
    0xa67ff273b8460357, 0xffffffffffffffff,  // 2^860, 2^861
    0xffffffffffffffff, 0xd01fef10a657842d,  // 2^862, 2^863
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^864, 2^865
    0xffffffffffffffff, 0x8213f56a67f6b29c,  // 2^866, 2^867
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^868, 2^869
    0xa298f2c501f45f43, 0xffffffffffffffff,  // 2^870, 2^871
    0xffffffffffffffff, 0xcb3f2f7642717714,  // 2^872, 2^873
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^874, 2^875
    0xfe0efb53d30dd4d8, 0xffffffffffffffff,  // 2^876, 2^877
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^878, 2^879
    0x9ec95d1463e8a507, 0xffffffffffffffff,  // 2^880, 2^881
    0xffffffffffffffff, 0xc67bb4597ce2ce49,  // 2^882, 2^883
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^884, 2^885
    0xf81aa16fdc1b81db, 0xffffffffffffffff,  // 2^886, 2^887
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^888, 2^889
    0x9b10a4e5e9913129, 0xffffffffffffffff,  // 2^890, 2^891
    0xffffffffffffffff, 0xc1d4ce1f63f57d73,  // 2^892, 2^893
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^894, 2^895
    0xf24a01a73cf2dcd0, 0xffffffffffffffff,  // 2^896, 2^897
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^898, 2^899
    0x976e41088617ca02, 0xffffffffffffffff,  // 2^900, 2^901
    0xffffffffffffffff, 0xbd49d14aa79dbc83,  // 2^902, 2^903
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^904, 2^905
    0xec9c459d51852ba3, 0xffffffffffffffff,  // 2^906, 2^907
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^908, 2^909
    0x93e1ab8252f33b46, 0xffffffffffffffff,  // 2^910, 2^911
    0xffffffffffffffff, 0xb8da1662e7b00a18,  // 2^912, 2^913
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^914, 2^915
    0xe7109bfba19c0c9e, 0xffffffffffffffff,  // 2^916, 2^917
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^918, 2^919
    0x906a617d450187e3, 0xffffffffffffffff,  // 2^920, 2^921
    0xffffffffffffffff, 0xb484f9dc9641e9db,  // 2^922, 2^923
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^924, 2^925
    0xe1a63853bbd26452, 0xffffffffffffffff,  // 2^926, 2^927
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^928, 2^929
    0x8d07e33455637eb3, 0xffffffffffffffff,  // 2^930, 2^931
    0xffffffffffffffff, 0xb049dc016abc5e60,  // 2^932, 2^933
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^934, 2^935
    0xdc5c5301c56b75f8, 0xffffffffffffffff,  // 2^936, 2^937
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^938, 2^939
    0x89b9b3e11b6329bb, 0xffffffffffffffff,  // 2^940, 2^941
    0xffffffffffffffff, 0xac2820d9623bf42a,  // 2^942, 2^943
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^944, 2^945
    0xd732290fbacaf134, 0xffffffffffffffff,  // 2^946, 2^947
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^948, 2^949
    0x867f59a9d4bed6c1, 0xffffffffffffffff,  // 2^950, 2^951
    0xffffffffffffffff, 0xa81f301449ee8c71,  // 2^952, 2^953
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^954, 2^955
    0xd226fc195c6a2f8d, 0xffffffffffffffff,  // 2^956, 2^957
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^958, 2^959
    0x83585d8fd9c25db8, 0xffffffffffffffff,  // 2^960, 2^961
    0xffffffffffffffff, 0xa42e74f3d032f526,  // 2^962, 2^963
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^964, 2^965
    0xcd3a1230c43fb270, 0xffffffffffffffff,  // 2^966, 2^967
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^968, 2^969
    0x80444b5e7aa7cf86, 0xffffffffffffffff,  // 2^970, 2^971
    0xffffffffffffffff, 0xa0555e361951c367,  // 2^972, 2^973
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^974, 2^975
    0xc86ab5c39fa63441, 0xffffffffffffffff,  // 2^976, 2^977
    0xffffffffffffffff, 0xfa856334878fc151,  // 2^978, 2^979
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^980, 2^981
    0xffffffffffffffff, 0x9c935e00d4b9d8d3,  // 2^982, 2^983
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^984, 2^985
    0xc3b8358109e84f08, 0xffffffffffffffff,  // 2^986, 2^987
    0xffffffffffffffff, 0xf4a642e14c6262c9,  // 2^988, 2^989
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^990, 2^991
    0xffffffffffffffff, 0x98e7e9cccfbd7dbe,  // 2^992, 2^993
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^994, 2^995
    0xbf21e44003acdd2d, 0xffffffffffffffff,  // 2^996, 2^997
    0xffffffffffffffff, 0xeeea5d5004981479,  // 2^998, 2^999
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^1000, 2^1001
    0xffffffffffffffff, 0x95527a5202df0ccc,  // 2^1002, 2^1003
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^1004, 2^1005
    0xbaa718e68396cffe, 0xffffffffffffffff,  // 2^1006, 2^1007
    0xffffffffffffffff, 0xe950df20247c83fe,  // 2^1008, 2^1009
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^1010, 2^1011
    0xffffffffffffffff, 0x91d28b7416cdd27f,  // 2^1012, 2^1013
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^1014, 2^1015
    0xb6472e511c81471e, 0xffffffffffffffff,  // 2^1016, 2^1017
    0xffffffffffffffff, 0xe3d8f9e563a198e6,  // 2^1018, 2^1019
    0xffffffffffffffff, 0xffffffffffffffff,  // 2^1020, 2^1021
    0xffffffffffffffff, 0x8e679c2f5e44ff90,  // 2^1022, 2^1023
};
