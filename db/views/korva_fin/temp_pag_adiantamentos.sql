-- The session's own advances of the write-off being built.
CREATE OR REPLACE VIEW korva_fin.temp_pag_adiantamentos AS
    SELECT id_temp_pag_adiantamentos, valor, sequencial_titulo_pagar, sequencial_titulo_adiantamento,
           valor_aberto_adiantamento
      FROM korva_fin.temp_pag_adiantamentos_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
