-- The session's own cheques of the write-off being built.
CREATE OR REPLACE VIEW korva_fin.temp_pag_cheques AS
    SELECT id_temp_pag_cheques, valor, documento, nominal, data_vencimento
      FROM korva_fin.temp_pag_cheques_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
