#pragma once

#include "app/EncryptInteger.h"
#include "data/player/Friend.h"
#include "data/save/SaveRecords.h"

namespace data {

/// How far the player has come on the daily login board.
struct DailyData {
    int days = 0;
    int dayCount = 0;
};

/// The live player. Every change of gems, lives, goods or the highest level is stored at once and announced
/// by a `PlayerAttributeEvent`. Counts have no floor: callers check before they take.
class User {
public:
    using Friends = std::vector<std::shared_ptr<Friend>>;

    /// The recovery interval when the data file gives none, and the one that the life-full notification
    /// counts with.
    static constexpr int kUsualRecoverySeconds = 1500;

    /// Loads the stored attributes and grants the lives that recovered while the game was closed. A run
    /// that ended inside a level costs a life, unless `levelComesBack`: a stored snapshot resumes it.
    void init(const UserData& attributes, bool levelComesBack = false);
    bool isLoaded() const { return loaded_; }

    // Gems
    int getCurrentCash() const { return currentCash_.getValue(); }
    void setCash(int count, bool add = true);
    void setCurrentCash(int count);

    // Lives
    int getLife() const { return currentLives_.getValue(); }
    int getMaxLives() const { return maxLives_; }
    bool isLifeFull() const { return getLife() >= maxLives_; }
    void setLife(int count, bool add);
    void setCurrentLife(int count);
    /// Lives given that the player has yet to see arrive: the save holds them at once, the count when they
    /// land.
    void sendLives(int count);
    int getLivesOnTheWay() const { return livesOnTheWay_; }
    void landLives();

    // Life recovery
    /// Catches the lives and the countdown up with the clock. Does nothing in a run begun with full lives.
    void analyTime();
    /// Starts a recovery period.
    void resetTimer();
    void passOneSecond() { --leTimer_; }
    /// Stops the countdown.
    void fullLife();
    /// The seconds until the next life, or `kNoRecovery`.
    int getTimer() const { return leTimer_; }
    /// Seconds since 1970, or `kNoRecovery`.
    double getNextRecoverTime() const { return nextRecoverTime_; }

    // Levels
    int getMaxLevel() const { return maxLevel_; }
    /// Sets the highest unlocked level; 0 raises it by one.
    void setMaxLevel(int level = 0);
    /// Takes up a stored highest level that the open-level limit had held back.
    void upDataNewMapLevel();
    /// The region of a level; 0 stands for the highest unlocked one.
    int getMapIdByLv(int level = 0) const;
    /// Set whenever the highest level changes; the start panel clears it.
    bool getIsLvUping() const { return lvUping_; }
    void setLvUp(bool raised) { lvUping_ = raised; }
    /// 1 once the player has reached the last open level.
    int getComeSoonType() const { return comingSoonType_; }
    void setComeSoonType(int type) { comingSoonType_ = type; }
    /// 1 inside a level. A run that ends with it set costs a life.
    void setPlaying(int playing);
    int getBlock() const { return 0; }

    // Goods
    OwnedGoods getUserItems() const { return itemsDic_; }
    int getUserItemCount(int goodsId) const { return itemsDic_.getOr(goodsId); }
    void setItems(int goodsId, int count, bool add = true);
    bool useUserItem() const { return true; }

    // The gift bag
    const GiftPacks& getBagPack() const { return bagPack_; }
    void initBagPack(const GiftPacks& bag) { bagPack_ = bag; }
    /// The bag holds one copy of each pack, so an older copy is opened to make room.
    void setBagPack(const GiftOffer& pack);
    void removeBagPack(const GiftOffer& pack);
    /// Credits a pack's goods and takes it out of the bag, in one write.
    void openBagPack(const GiftOffer& pack);
    /// Credits the goods of a starter pack that has been paid for, and marks it bought, in one write.
    void creditStarterPack(const std::vector<GoodsCount>& goods, bool first);

    // The tutorial
    const std::vector<int>& getFtueArray() const { return ftueArray_; }
    /// Adds a finished step.
    void setFtueArray(int stepId);

    // What the server said in this run
    const std::optional<DailyData>& getDailyData() const { return dailyData_; }
    void setDailyData(DailyData progress) { dailyData_ = progress; }
    bool getExchange() const { return exchangIcon_; }
    void setExchange(bool offered) { exchangIcon_ = offered; }
    /// The last redeemed reward as "id_count" texts; the id 10000 stands for gems.
    const std::vector<std::string>& getExchangeGoodsArr() const { return exchangeGoodsArr_; }
    void setExchangeGoodsArr(std::vector<std::string> goods) { exchangeGoodsArr_ = std::move(goods); }

    // Reminders
    const foundation::HashMap<std::string, int>& getUIReminder() const { return uiReminder_; }
    void initUIReminder(const rt::Json& counts);
    int getReminderValueByKey(const std::string& key) const { return uiReminder_.getOr(key); }
    /// Counts a reminder down, not below 0.
    void setReminderValueByKey(const std::string& key);
    int getTips() const { return isOrShowTips_; }
    void setTips(int mark) { isOrShowTips_ = mark; }

    // The profile
    const std::string& getUserId() const { return userId_; }
    void setUserId(std::string id) { userId_ = std::move(id); }
    const std::string& getNickName() const { return nickName_; }
    void setNickName(std::string name) { nickName_ = std::move(name); }
    const std::string& getHeadUrl() const { return headUrl_; }
    void setHeadUrl(std::string url) { headUrl_ = std::move(url); }
    int getSex() const { return sex_; }
    int getPayType() const { return payType_; }
    void setPayType(int type) { payType_ = type; }
    int getVideoType() const { return videoType_; }
    void setVideoType(int type) { videoType_ = type; }

    // Friends
    const Friends& getFriendsList() const { return friendsList_; }
    const Friends& getInviteFriendsList() const { return inviteFriendsList_; }
    /// Makes a friend of each server record and hands it to the ranking.
    void initFriendsList(const rt::Json& records);
    /// Hands the ranking the player's own entry.
    void pushSelfToFriendsList() const;
    std::shared_ptr<Friend> getFriendById(const std::string& id) const;
    /// Marks that a life, or a brag, was sent to a friend.
    void setSendLift(const std::string& id);
    void setSendBrag(const std::string& id);
    /// Forgets the friends.
    void reset() { friendsList_.clear(); }

private:
    void grantRecoveredLives(double now);
    void scheduleLifeFullNotification() const;
    void changeItem(int goodsId, int count, bool add);
    /// Credits goods and stores them; the caller holds the write for what goes with them.
    void credit(const std::vector<GoodsCount>& goods);

    bool loaded_ = false;
    app::EncryptInteger currentCash_;
    app::EncryptInteger currentLives_;
    int livesAtStart_ = 0;
    int livesOnTheWay_ = 0;
    int maxLives_ = kLifeCap;
    double nextRecoverTime_ = kNoRecovery;
    int leTimer_ = 0;
    int maxLevel_ = 1;
    int serverMaxLevel_ = 1;  ///< as stored, without the open-level limit
    bool lvUping_ = false;
    int comingSoonType_ = 0;
    OwnedGoods itemsDic_;
    GiftPacks bagPack_;
    std::vector<int> ftueArray_;
    std::optional<DailyData> dailyData_;
    bool exchangIcon_ = false;
    std::vector<std::string> exchangeGoodsArr_;
    foundation::HashMap<std::string, int> uiReminder_;
    int isOrShowTips_ = 0;
    std::string userId_, nickName_, headUrl_;
    int sex_ = 0;
    int payType_ = 0;
    int videoType_ = 0;
    Friends friendsList_, inviteFriendsList_;
};

}  // namespace data
