-- An issue moment as the NFC-e and NF-e layouts write it: date, "T", time and
-- the Brasília offset (no daylight saving since 2019).
CREATE OR REPLACE FUNCTION korva_pdv.format_date_nfce(p_data timestamp)
RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00'
$$;
