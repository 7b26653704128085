-- Clears what an earlier backend with the same pid left in the session-private
-- scratch tables. A scratch table is any unlogged table whose pid column
-- defaults to pg_backend_pid(): a new one is cleared without being listed here.
CREATE OR REPLACE PROCEDURE korva.limpa_sessao()
LANGUAGE plpgsql AS $$
DECLARE
    v_tabela regclass;
BEGIN
    FOR v_tabela IN
        SELECT c.oid::regclass
          FROM pg_class c
          JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = 'pid' AND NOT a.attisdropped
          JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum
         WHERE c.relkind = 'r'
           AND c.relpersistence = 'u'
           AND pg_get_expr(d.adbin, d.adrelid) = 'pg_backend_pid()'
         ORDER BY c.oid
    LOOP
        EXECUTE format('DELETE FROM %s WHERE pid = pg_backend_pid()', v_tabela);
    END LOOP;
END
$$;
