-- An instruction of a kind with ATUALIZA_TITULO = 1 changes its title when
-- written and gives the change back when deleted: its numeric complement is
-- added to the rebate (field 'A') or to the value (field 'V'), subtracted
-- when the kind's TIPO_MODIFICACAO is 'S'. A complement that is no number
-- is refused, so the title never changes by a guess.
CREATE OR REPLACE FUNCTION korva_fin.instrucao_atualiza_titulo()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_linha   korva_fin.instrucao_titulo;
    v_campo   varchar(1);
    v_tipo    varchar(1);
    v_valor   numeric;
BEGIN
    v_linha := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    SELECT upper(c.campo_modificacao), upper(c.tipo_modificacao)
      INTO v_campo, v_tipo
      FROM korva_fin.instrucao_cobranca c
     WHERE c.codigo_instrucao_cobranca = v_linha.codigo_instrucao_cobranca
       AND coalesce(c.atualiza_titulo, 0) = 1;
    IF NOT FOUND OR v_campo NOT IN ('A', 'V') THEN
        RETURN NULL;
    END IF;
    BEGIN
        -- "1.234,56" as typed in Brazil, or "1234.56".
        v_valor := CASE WHEN position(',' IN v_linha.complemento) > 0
                        THEN replace(replace(trim(v_linha.complemento), '.', ''), ',', '.')
                        ELSE trim(v_linha.complemento) END::numeric;
    EXCEPTION WHEN others THEN
        RAISE EXCEPTION 'O complemento "%" da instrução não é um valor válido.', v_linha.complemento;
    END;
    IF v_tipo = 'S' THEN
        v_valor := -v_valor;
    END IF;
    IF TG_OP = 'DELETE' THEN
        v_valor := -v_valor;
    END IF;
    IF v_campo = 'A' THEN
        UPDATE korva_fin.titulo_receber SET abatimento = coalesce(abatimento, 0) + v_valor
         WHERE sequencial_titulo_receber = v_linha.sequencial_titulo_receber;
    ELSE
        UPDATE korva_fin.titulo_receber SET valor = coalesce(valor, 0) + v_valor
         WHERE sequencial_titulo_receber = v_linha.sequencial_titulo_receber;
    END IF;
    RETURN NULL;
END;
$$;

CREATE OR REPLACE TRIGGER instrucao_titulo_atualiza
    AFTER INSERT OR DELETE ON korva_fin.instrucao_titulo
    FOR EACH ROW EXECUTE FUNCTION korva_fin.instrucao_atualiza_titulo();
