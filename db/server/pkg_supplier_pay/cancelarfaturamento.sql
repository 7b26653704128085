-- Stand-in of the credit service's call (CANCELAMENTO): the call is recorded, unless
-- the invoice's customer is marked with a refusal, which is raised as the
-- service's answer (rules in docs/EDOCS.md).
CREATE OR REPLACE PROCEDURE pkg_supplier_pay.cancelarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_recusa varchar;
BEGIN
    SELECT c.supplier_pay_recusa INTO v_recusa
      FROM korva_nfe.nota_fiscal nf
      JOIN korva_fin.cliente c ON c.id_entidade = nf.id_entidade_destino
     WHERE nf.id_nota_fiscal = p_id_nota_fiscal;
    IF v_recusa IS NOT NULL THEN
        RAISE EXCEPTION '%', v_recusa;
    END IF;
    INSERT INTO korva_ven.supplier_pay_movimento (id_nota_fiscal, operacao, data)
    VALUES (p_id_nota_fiscal, 'CANCELAMENTO', korva.agora());
    UPDATE korva_nfe.nota_fiscal SET supplier_pay_data_cancelada = korva.agora()
     WHERE id_nota_fiscal = p_id_nota_fiscal;
END;
$$;
