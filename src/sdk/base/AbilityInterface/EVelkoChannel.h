#pragma once

#include <cstdint>

#include "core/Enum.h"

namespace Velko::Base {

/// The stores and channels that the app is distributed through. Those from 1000 to 1499 are the official ones.
enum class EVelkoChannel : int32_t {
    Editor = 0,
    AppStoreGlobal = 1,
    GooglePlayStore = 2,
    HuaWeiGlobal = 3,
    ONEStore = 4,
    AppStoreCN = 1000,
    official = 1001,
    Taptap = 1002,
    TouTiao = 1003,
    KuaiShou = 1004,
    FenSiTong = 1005,
    YouLiangHui = 1006,
    HaoYouKuaiBao = 1007,
    ChuanShanJia = 1008,
    ShanXian = 1009,
    MoMoYu = 1010,
    BiYaDi = 1011,
    HuaWei = 1500,
    YingYongBao = 1501,
    XiaoMi = 1502,
    Oppo = 1503,
    Vivo = 1504,
    M4399 = 1505,
    UC = 1506,
    BILIBILI = 1507,
    DouYinLianYun = 1508,
    Honor = 1509,
    HongMeng = 1510,
    WeiXinXiaoYouXi = 2000,
    DouYinXiaoYouXi = 2001,
};
VELKO_ENUM(EVelkoChannel, Editor, AppStoreGlobal, GooglePlayStore, HuaWeiGlobal, ONEStore, AppStoreCN, official, Taptap,
           TouTiao, KuaiShou, FenSiTong, YouLiangHui, HaoYouKuaiBao, ChuanShanJia, ShanXian, MoMoYu, BiYaDi, HuaWei,
           YingYongBao, XiaoMi, Oppo, Vivo, M4399, UC, BILIBILI, DouYinLianYun, Honor, HongMeng, WeiXinXiaoYouXi,
           DouYinXiaoYouXi)

/// The game server's codes for a login channel.
enum class CpEnumPlatformType : int32_t {
    CHANNEL_Editor = 0,
    CHANNEL_IOS = 1,
    CHANNEL_OFFICAL = 10,
    CHANNEL_HUAWEI = 11,
    CHANNEL_YYB = 12,
    CHANNEL_XIAOMI = 13,
    CHANNEL_OPPO = 14,
    CHANNEL_VIVO = 15,
    CHANNEL_M4399 = 16,
    CHANNEL_UC = 17,
    CHANNEL_BILIBILI = 18,
    CHANNEL_DOUYIN = 20,
    CHANNEL_HONOR = 22,
};
VELKO_ENUM(CpEnumPlatformType, CHANNEL_Editor, CHANNEL_IOS, CHANNEL_OFFICAL, CHANNEL_HUAWEI, CHANNEL_YYB,
           CHANNEL_XIAOMI, CHANNEL_OPPO, CHANNEL_VIVO, CHANNEL_M4399, CHANNEL_UC, CHANNEL_BILIBILI, CHANNEL_DOUYIN,
           CHANNEL_HONOR)

/// The game server's codes for a pay channel.
enum class CpEnumPayType : int32_t {
    CHANNEL_UNKNOWN = 0,
    CHANNEL_IOS = 1,
    CHANNELWEIXIN = 101,
    CHANNEL_ALIPAY = 102,
    CHANNEL_HUAWEI = 103,
    CHANNEL_OPPO = 104,
    CHANNEL_XIAOMI = 105,
    CHANNEL_VIVO = 106,
    CHANNEL_M4399 = 107,
    CHANNEL_UC = 108,
    CHANNEL_BILIBILI = 109,
    CHANNEL_YYB = 110,
    CHANNEL_DOUYIN = 113,
    CHANNEL_HONOR = 114,
};
VELKO_ENUM(CpEnumPayType, CHANNEL_UNKNOWN, CHANNEL_IOS, CHANNELWEIXIN, CHANNEL_ALIPAY, CHANNEL_HUAWEI, CHANNEL_OPPO,
           CHANNEL_XIAOMI, CHANNEL_VIVO, CHANNEL_M4399, CHANNEL_UC, CHANNEL_BILIBILI, CHANNEL_YYB, CHANNEL_DOUYIN,
           CHANNEL_HONOR)

}  // namespace Velko::Base
