-- The session's own currency rows of the titles being paid.
CREATE OR REPLACE VIEW korva_fin.temp_moeda_liquidacao AS
    SELECT chave, moeda
      FROM korva_fin.temp_moeda_liquidacao_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
