-- Cancelled write-offs of titles receivable: when and by whom the write-off
-- of which date and value was undone.
CREATE OR REPLACE VIEW korva_fin.v_cancelamento_tit_receber AS
SELECT h.id_documento AS sequencial_titulo_receber,
       h.data_criacao AS data_cancelamento,
       h.usuario,
       h.data AS data_baixa,
       h.valor
  FROM korva_fin.historico_cancelamento_liquida h
 WHERE h.tipo = 'R';

GRANT SELECT ON korva_fin.v_cancelamento_tit_receber TO korva_user;
