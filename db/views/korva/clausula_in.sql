-- The session's own IN-list keys (rows of its backend pid).
CREATE OR REPLACE VIEW korva.clausula_in AS
    SELECT chave, numero, data, caracter, ordem
      FROM korva.clausula_in_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
