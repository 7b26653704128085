-- Substitute and complementary boletos: the conversion that links the new
-- title to its origin says how it was made ('B': by a boleto), the sales
-- parameters name the bank-withdrawal instruction, and the credit-bureau
-- item's boleto routine gets its package.
ALTER TABLE korva_fin.item_conversao_receber ADD COLUMN origem varchar(1);
CREATE SEQUENCE korva_fin.sq_item_conversao_receber;
SELECT setval('korva_fin.sq_item_conversao_receber',
              (coalesce((SELECT max(sequencial_item_conversao) FROM korva_fin.item_conversao_receber), 0) + 1)::bigint,
              false);
CREATE SEQUENCE korva_fin.sq_conversao_receber;
SELECT setval('korva_fin.sq_conversao_receber',
              (coalesce((SELECT max(sequencial_conversao) FROM korva_fin.item_conversao_receber), 0) + 1)::bigint,
              false);
ALTER TABLE korva_ven.parametros ADD COLUMN codigo_instrucao_cancelamento numeric;
SELECT korva.cria_esquema('pkg_serasa_pefin_item');
