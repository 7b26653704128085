-- Keys of the invoice lines kept with a title receivable.

CREATE SEQUENCE korva_fin.sq_titulo_receber_observacao;
SELECT setval('korva_fin.sq_titulo_receber_observacao',
              greatest(1, (SELECT coalesce(max(id_titulo_receber_observacao), 0) + 1
                             FROM korva_fin.titulo_receber_observacao)), false);
