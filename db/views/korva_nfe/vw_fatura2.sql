-- The instalments of an NF-e as the text sent to the manager writes them:
-- the due date as 'YYYY-MM-DD' and the value with two decimals.
CREATE OR REPLACE VIEW korva_nfe.vw_fatura2 AS
    SELECT d.id_nota_fiscal,
           d.numero AS ndup,
           to_char(d.data_vencimento, 'YYYY-MM-DD') AS dvenc,
           to_char(d.valor, 'FM999999999999990.00') AS vdup
      FROM korva_nfe.nota_fiscal_duplicata d;

GRANT SELECT ON korva_nfe.vw_fatura2 TO korva_user;
