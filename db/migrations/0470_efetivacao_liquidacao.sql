-- What the settlement of a transaction keeps: the origin it was posted with
-- ('LTR' for an offset), and the keys of the receipts, cheques and links it
-- writes.
ALTER TABLE korva_fin.transacao_liquidacao ADD COLUMN origem_lancamento varchar(3);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_recebimento_fatura;
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_transacao_baixas_efetuadas;
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_cheque_pre;
SELECT setval('korva_fin.sq_recebimento_fatura', greatest(1, (SELECT coalesce(max(id_recebimento_fatura), 0) FROM korva_fin.recebimento_fatura))::bigint);
SELECT setval('korva_fin.sq_transacao_baixas_efetuadas', greatest(1, (SELECT coalesce(max(id_transacao_baixas_efetuadas), 0) FROM korva_fin.transacao_baixas_efetuadas))::bigint);
SELECT setval('korva_fin.sq_cheque_pre', greatest(1, (SELECT coalesce(max(sequencial_cheque_pre), 0) FROM korva_fin.cheque_pre))::bigint);
