-- Pelmora's tables. Running this file again changes nothing that is there.
-- Texts compare exactly (utf8mb4_nopad_bin): letter case and trailing blanks count.

-- One row per account. The defaults are those of a new player. Ids start at five digits, the shortest that the
-- friend panel sends.
CREATE TABLE IF NOT EXISTS base (
    m_ID           INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    m_Name         VARCHAR(255) NOT NULL,
    m_Email        VARCHAR(255) NOT NULL UNIQUE,
    m_Password     VARCHAR(255) NULL COMMENT 'an Argon2id hash',
    m_ModifiedDate DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
    m_AndroidID    VARCHAR(255) NULL,
    m_PhotoNum     INT          NOT NULL DEFAULT 0,
    m_PlayerLevel  INT          NOT NULL DEFAULT 0,
    m_PlayerXP     INT          NOT NULL DEFAULT 0,
    m_Coin         INT          NOT NULL DEFAULT 250,
    m_Gem          INT          NOT NULL DEFAULT 0,
    m_AvatarParts  VARCHAR(255) NOT NULL DEFAULT '{"m_PlayerAvatarParts":[0,0,0,0,0,0,0,0,0,0]}',
    m_WinCount     INT          NOT NULL DEFAULT 0,
    m_Players      TEXT         NOT NULL DEFAULT '',
    m_RozedeID     INT          NOT NULL DEFAULT 0,
    INDEX device (m_AndroidID),
    INDEX board (m_PlayerLevel DESC, m_WinCount DESC, m_ID)
) AUTO_INCREMENT = 10001 COLLATE utf8mb4_nopad_bin;

-- An account's progress. An empty JSON column leaves what the phone has.
CREATE TABLE IF NOT EXISTS playerdata (
    m_ID                 INT  NOT NULL PRIMARY KEY,
    m_SoccerPlayers      TEXT NOT NULL DEFAULT '',
    m_Stadiums           TEXT NOT NULL DEFAULT '',
    m_Balls              TEXT NOT NULL DEFAULT '',
    m_Kits               TEXT NOT NULL DEFAULT '',
    m_Weathers           TEXT NOT NULL DEFAULT '',
    m_BallNum            INT  NOT NULL DEFAULT 0,
    m_StadiumNum         INT  NOT NULL DEFAULT 0,
    m_KitNum             INT  NOT NULL DEFAULT 0,
    m_WeatherNum         INT  NOT NULL DEFAULT 0,
    m_SoccerPlayersNum   TEXT NOT NULL DEFAULT '{"m_SoccerPlayersNum":[0,1,2]}',
    m_PlayerUpgrades     TEXT NOT NULL DEFAULT '',
    m_PlayerAchievements TEXT NOT NULL DEFAULT '',
    FOREIGN KEY (m_ID) REFERENCES base (m_ID) ON DELETE CASCADE
) COLLATE utf8mb4_nopad_bin;

-- The daily cup's board.
CREATE TABLE IF NOT EXISTS dailywins (
    m_Day      DATE   NOT NULL,
    m_PlayerID INT    NOT NULL,
    m_Wins     BIGINT NOT NULL,
    PRIMARY KEY (m_Day, m_PlayerID),
    INDEX board (m_Day, m_Wins DESC, m_PlayerID),
    FOREIGN KEY (m_PlayerID) REFERENCES base (m_ID) ON DELETE CASCADE
);
-- Two phones of one account upload their own totals in turn, so only a total above the highest adds wins.
ALTER TABLE dailywins ADD COLUMN IF NOT EXISTS m_HighestCount INT NOT NULL DEFAULT 0 INVISIBLE
    COMMENT 'the highest total uploaded that day';

-- How many accounts the player board holds at each level, each level and win count, and each of those in blocks of
-- 1024 ids. A place is the sum of the counts above it, so asking for one costs the same on a board of any size.
CREATE TABLE IF NOT EXISTS boardlevels (
    m_PlayerLevel INT NOT NULL PRIMARY KEY,
    m_Count       INT NOT NULL
);
CREATE TABLE IF NOT EXISTS boardwins (
    m_PlayerLevel INT NOT NULL,
    m_WinCount    INT NOT NULL,
    m_Count       INT NOT NULL,
    PRIMARY KEY (m_PlayerLevel, m_WinCount)
);
CREATE TABLE IF NOT EXISTS boardties (
    m_PlayerLevel INT NOT NULL,
    m_WinCount    INT NOT NULL,
    m_Block       INT NOT NULL COMMENT 'the ids divided by 1024',
    m_Count       INT NOT NULL,
    PRIMARY KEY (m_PlayerLevel, m_WinCount, m_Block)
);

-- The accounts that were there before the counts. The services make the tables before they take a request.
INSERT INTO boardlevels SELECT m_PlayerLevel, COUNT(*) FROM base
WHERE NOT EXISTS (SELECT * FROM boardlevels) GROUP BY m_PlayerLevel;
INSERT INTO boardwins SELECT m_PlayerLevel, m_WinCount, COUNT(*) FROM base
WHERE NOT EXISTS (SELECT * FROM boardwins) GROUP BY m_PlayerLevel, m_WinCount;
INSERT INTO boardties SELECT m_PlayerLevel, m_WinCount, m_ID DIV 1024, COUNT(*) FROM base
WHERE NOT EXISTS (SELECT * FROM boardties) GROUP BY m_PlayerLevel, m_WinCount, m_ID DIV 1024;

-- One row per clan. The game writes the name, the limit and the slots; the server writes the rest.
CREATE TABLE IF NOT EXISTS rozedetable (
    m_RozedeID           INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    m_Name               VARCHAR(255) NOT NULL UNIQUE,
    m_LevelNumLimit      INT          NOT NULL DEFAULT 0,
    m_GroupMember_1      VARCHAR(255) NULL,
    m_GroupMember_2      VARCHAR(255) NULL,
    m_GroupMember_3      VARCHAR(255) NULL,
    m_GroupMember_4      VARCHAR(255) NULL,
    m_GroupMember_5      VARCHAR(255) NULL,
    m_GroupMember_1_ID   VARCHAR(11)  NULL,
    m_GroupMember_2_ID   VARCHAR(11)  NULL,
    m_GroupMember_3_ID   VARCHAR(11)  NULL,
    m_GroupMember_4_ID   VARCHAR(11)  NULL,
    m_GroupMember_5_ID   VARCHAR(11)  NULL,
    m_MemberCount        INT          NOT NULL DEFAULT 1,
    m_InWar              CHAR(1)      NOT NULL DEFAULT '0' COMMENT '1 while its fight runs',
    m_FightID            INT          NOT NULL DEFAULT 0 COMMENT 'kept after the end, until the rewards are collected',
    m_TotalWinCount      INT          NOT NULL DEFAULT 0 COMMENT 'clan matches won',
    m_TotalWinFightCount INT          NOT NULL DEFAULT 0 COMMENT 'fights won',
    INDEX (m_GroupMember_1_ID),
    INDEX (m_GroupMember_2_ID),
    INDEX (m_GroupMember_3_ID),
    INDEX (m_GroupMember_4_ID),
    INDEX (m_GroupMember_5_ID),
    INDEX (m_FightID),
    INDEX board (m_TotalWinCount DESC, m_TotalWinFightCount DESC, m_RozedeID)
) COLLATE utf8mb4_nopad_bin;

-- The first clan is the one that invited. Times are UTC.
CREATE TABLE IF NOT EXISTS fights (
    m_FightID      INT      NOT NULL AUTO_INCREMENT PRIMARY KEY,
    m_FirstClan    INT      NOT NULL,
    m_SecondClan   INT      NOT NULL,
    m_FirstPoints  INT      NOT NULL DEFAULT 0,
    m_SecondPoints INT      NOT NULL DEFAULT 0,
    m_MatchesLeft  INT      NOT NULL,
    m_StartedAt    DATETIME NOT NULL,
    m_EndedAt      DATETIME NULL,
    INDEX running (m_EndedAt, m_StartedAt)
);

-- Who was in the two clans when a fight began.
CREATE TABLE IF NOT EXISTS fighters (
    m_FightID     INT      NOT NULL,
    m_RozedeID    INT      NOT NULL,
    m_PlayerID    INT      NOT NULL,
    m_SawEnd      BOOL     NOT NULL DEFAULT FALSE,
    m_CollectedAt DATETIME NULL,
    PRIMARY KEY (m_FightID, m_RozedeID, m_PlayerID),
    FOREIGN KEY (m_FightID) REFERENCES fights (m_FightID) ON DELETE CASCADE
);

DELIMITER //

-- No phone reports a single win: the day's wins are the rise of the uploaded total above the account's highest. A
-- total above that highest is always a rise, so the account's rows, of earlier days too, hold the highest.
CREATE OR REPLACE TRIGGER count_daily_wins AFTER UPDATE ON base FOR EACH ROW
IF NEW.m_WinCount > OLD.m_WinCount THEN BEGIN
    DECLARE highest BIGINT DEFAULT (SELECT GREATEST(OLD.m_WinCount, IFNULL(MAX(m_HighestCount), 0))
                                    FROM dailywins WHERE m_PlayerID = NEW.m_ID);
    IF NEW.m_WinCount > highest THEN
        INSERT INTO dailywins (m_Day, m_PlayerID, m_Wins, m_HighestCount)
        VALUES (CURRENT_DATE, NEW.m_ID, NEW.m_WinCount - highest, NEW.m_WinCount)
        ON DUPLICATE KEY UPDATE m_Wins = m_Wins + NEW.m_WinCount - highest, m_HighestCount = NEW.m_WinCount;
    END IF;
END; END IF //

CREATE OR REPLACE PROCEDURE count_on_board(level INT, wins INT, id INT, added INT)
BEGIN
    INSERT INTO boardlevels VALUES (level, added) ON DUPLICATE KEY UPDATE m_Count = m_Count + added;
    INSERT INTO boardwins VALUES (level, wins, added) ON DUPLICATE KEY UPDATE m_Count = m_Count + added;
    INSERT INTO boardties VALUES (level, wins, id DIV 1024, added) ON DUPLICATE KEY UPDATE m_Count = m_Count + added;
END //

CREATE OR REPLACE TRIGGER board_follows_insert AFTER INSERT ON base FOR EACH ROW
CALL count_on_board(NEW.m_PlayerLevel, NEW.m_WinCount, NEW.m_ID, 1) //

CREATE OR REPLACE TRIGGER board_follows_delete AFTER DELETE ON base FOR EACH ROW
CALL count_on_board(OLD.m_PlayerLevel, OLD.m_WinCount, OLD.m_ID, -1) //

CREATE OR REPLACE TRIGGER board_follows_update AFTER UPDATE ON base FOR EACH ROW
IF NEW.m_PlayerLevel <> OLD.m_PlayerLevel OR NEW.m_WinCount <> OLD.m_WinCount OR NEW.m_ID <> OLD.m_ID THEN
    CALL count_on_board(OLD.m_PlayerLevel, OLD.m_WinCount, OLD.m_ID, -1);
    CALL count_on_board(NEW.m_PlayerLevel, NEW.m_WinCount, NEW.m_ID, 1);
END IF //

-- How many accounts the board puts above this one: a higher level, more wins at the same level, or the same of both
-- and an older account.
CREATE OR REPLACE FUNCTION board_place(level INT, wins INT, id INT) RETURNS BIGINT READS SQL DATA
RETURN (SELECT COALESCE(SUM(m_Count), 0) FROM boardlevels WHERE m_PlayerLevel > level)
    + (SELECT COALESCE(SUM(m_Count), 0) FROM boardwins WHERE m_PlayerLevel = level AND m_WinCount > wins)
    + (SELECT COALESCE(SUM(m_Count), 0) FROM boardties
       WHERE m_PlayerLevel = level AND m_WinCount = wins AND m_Block < id DIV 1024)
    + (SELECT COUNT(*) FROM base FORCE INDEX (board)
       WHERE m_PlayerLevel = level AND m_WinCount = wins AND m_ID >= id DIV 1024 * 1024 AND m_ID < id) //

-- A member leaves a clan by e-mail, so the slot of a guest who registers has to follow.
CREATE TRIGGER IF NOT EXISTS follow_member_email AFTER UPDATE ON base FOR EACH ROW
IF NEW.m_Email <> OLD.m_Email THEN
    BEGIN
        DECLARE member VARCHAR(11) COLLATE utf8mb4_nopad_bin DEFAULT NEW.m_ID;
        UPDATE rozedetable SET
            m_GroupMember_1 = IF(m_GroupMember_1_ID = member, NEW.m_Email, m_GroupMember_1),
            m_GroupMember_2 = IF(m_GroupMember_2_ID = member, NEW.m_Email, m_GroupMember_2),
            m_GroupMember_3 = IF(m_GroupMember_3_ID = member, NEW.m_Email, m_GroupMember_3),
            m_GroupMember_4 = IF(m_GroupMember_4_ID = member, NEW.m_Email, m_GroupMember_4),
            m_GroupMember_5 = IF(m_GroupMember_5_ID = member, NEW.m_Email, m_GroupMember_5)
        WHERE m_GroupMember_1_ID = member OR m_GroupMember_2_ID = member OR m_GroupMember_3_ID = member
            OR m_GroupMember_4_ID = member OR m_GroupMember_5_ID = member;
    END;
END IF //

DELIMITER ;
