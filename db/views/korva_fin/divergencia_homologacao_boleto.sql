-- The session's own divergences of its last homologation check.
CREATE OR REPLACE VIEW korva_fin.divergencia_homologacao_boleto AS
    SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo,
           valor_novo
      FROM korva_fin.divergencia_homologacao_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
