-- The session's own rows of the payment transaction being made.
CREATE OR REPLACE VIEW korva_fin.temp_transacao_titulo_pagar AS
    SELECT id_transacao_titulo, sequencial_titulo_pagar, valor_liquido
      FROM korva_fin.temp_transacao_titulo_pagar_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
