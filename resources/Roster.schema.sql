-- The roster database as it is installed: the tables the program finds in it.
-- Table Dienstplan is not here; the program creates it at its start.
--
-- Types as the database layer writes them: date/time values are serials
-- (days since 30 Dec 1899, the time as the fraction) in columns typed
-- "DATETIME REAL"; text compares without regard to case; Booleans are -1/0.

-- Duty times copied from an imported roster.
CREATE TABLE DUTYTIME (
    DATUM DATETIME REAL,
    Duty TEXT COLLATE NOCASE,
    DTBEG DATETIME REAL,
    DTEND DATETIME REAL,
    DT DATETIME REAL,
    DTTRUE BOOLEAN DEFAULT 0,
    REMARKS TEXT COLLATE NOCASE
);

-- Travel data per airport: summer and winter hours to local time, minutes
-- from the crew hotel to the airport, and the hotel the last roster named.
CREATE TABLE Airportdata (
    IATA TEXT COLLATE NOCASE,
    ST REAL,
    WT REAL,
    Fahrzeit INTEGER,
    Hotel TEXT COLLATE NOCASE
);
