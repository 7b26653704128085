-- The keys of title receipts a window makes (a credit's identified titles),
-- past the receipts already there.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_receb_titulo;
SELECT setval('korva_fin.sq_receb_titulo',
              greatest(coalesce((SELECT max(sequencial_recebimento_titulo) FROM korva_fin.recebimento_titulo), 0), 1)::bigint);
