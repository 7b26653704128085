-- A moment the till typed in the local format ("dd/mm/yyyy[ hh:mi[:ss]]") as
-- a timestamp; an empty text gives null.
CREATE OR REPLACE FUNCTION korva_pdv.format_date_pdv(p_data varchar)
RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN nullif(trim(p_data), '') IS NULL THEN NULL
                WHEN length(trim(p_data)) <= 10 THEN to_timestamp(trim(p_data), 'DD/MM/YYYY')::timestamp
                WHEN length(trim(p_data)) <= 16 THEN to_timestamp(trim(p_data), 'DD/MM/YYYY HH24:MI')::timestamp
                ELSE to_timestamp(trim(p_data), 'DD/MM/YYYY HH24:MI:SS')::timestamp END
$$;
