-- The issuer's CNPJ of each NF-e and whether the manager window may show it
-- (only the company's own documents).
CREATE OR REPLACE VIEW korva_nfe.vw_nfe2 AS
    SELECT nf.id_nota_fiscal,
           korva.so_numero(e.cgc) AS cnpj_emit,
           CASE WHEN coalesce(nf.emitente, 0) = 1 THEN 0 ELSE 1 END AS visualizar
      FROM korva_nfe.nota_fiscal nf
      LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa;

GRANT SELECT ON korva_nfe.vw_nfe2 TO korva_user;
